# Whole designs drawn on an export page and encoded.
dw_add_fuzzer(fuzz_export ${CMAKE_CURRENT_LIST_DIR}/ExportFuzzer.cpp LIBS dw_output)
