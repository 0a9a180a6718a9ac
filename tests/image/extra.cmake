# The review is also run on the example configuration of the sources.
if(TARGET test_image)
    target_compile_definitions(test_image PRIVATE CADRIX_EXAMPLES_DIR="${CMAKE_SOURCE_DIR}/examples")
endif()
if(TARGET test_image)
    target_compile_definitions(test_image PRIVATE CADRIX_GOLDEN_DIR="${CMAKE_SOURCE_DIR}/tests/data/golden")
endif()
