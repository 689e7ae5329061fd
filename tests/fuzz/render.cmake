# Picture files come from anywhere: one target per decoder.
foreach(format jpeg png gif bmp)
  if(format STREQUAL "jpeg")
    set(decoder DecodeJpeg)
  elseif(format STREQUAL "png")
    set(decoder DecodePng)
  elseif(format STREQUAL "gif")
    set(decoder DecodeGif)
  else()
    set(decoder DecodeBmp)
  endif()
  dw_add_fuzzer(fuzz_image_${format} ${CMAKE_CURRENT_LIST_DIR}/ImageFuzzer.cpp LIBS dw_render)
  target_compile_definitions(fuzz_image_${format} PRIVATE DW_FUZZ_DECODER=dw::${decoder})
endforeach()
# Checksums stop almost every mutated PNG before its pixels: skip them in
# fuzz builds only (a crasher found that way replays in the test build only
# once its checksums are made right).
if(DW_BUILD_FUZZ)
  target_compile_definitions(dw_render PRIVATE FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION)
endif()
