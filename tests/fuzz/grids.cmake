# Calendar grids with parameter texts from anywhere.
dw_add_fuzzer(fuzz_grids ${CMAKE_CURRENT_LIST_DIR}/GridFuzzer.cpp LIBS dw_render dw_document)
