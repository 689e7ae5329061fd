# The settings file may hold anything a user, another program or a broken
# disk left there.
dw_add_fuzzer(fuzz_settings ${CMAKE_CURRENT_LIST_DIR}/SettingsFuzzer.cpp LIBS dw_core)
