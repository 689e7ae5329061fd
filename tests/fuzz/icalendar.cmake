# iCalendar files come from other calendar programs and from anywhere.
dw_add_fuzzer(fuzz_icalimport ${CMAKE_CURRENT_LIST_DIR}/ICalendarImportFuzzer.cpp LIBS dw_events)
