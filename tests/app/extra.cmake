# The report step is tried on the example configuration of the sources.
if(TARGET test_app)
    target_compile_definitions(test_app PRIVATE CADRIX_EXAMPLES_DIR="${CMAKE_SOURCE_DIR}/examples")
endif()
