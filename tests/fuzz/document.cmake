# Fuzz targets of the flat XML reader and the calendar file.
dw_add_fuzzer(fuzz_flatxml ${CMAKE_CURRENT_LIST_DIR}/FlatXmlFuzzer.cpp LIBS dw_core)
dw_add_fuzzer(fuzz_calendar ${CMAKE_CURRENT_LIST_DIR}/CalendarFuzzer.cpp LIBS dw_document)
