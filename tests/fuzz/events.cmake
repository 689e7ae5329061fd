# Event files and appointment exports come from anywhere.
dw_add_fuzzer(fuzz_eventfile ${CMAKE_CURRENT_LIST_DIR}/EventFileFuzzer.cpp LIBS dw_events)
dw_add_fuzzer(fuzz_csvimport ${CMAKE_CURRENT_LIST_DIR}/CsvImportFuzzer.cpp LIBS dw_events)
