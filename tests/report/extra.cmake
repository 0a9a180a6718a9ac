# The report is tried on the example configuration of the sources.
if(TARGET test_report)
    target_compile_definitions(test_report PRIVATE CADRIX_EXAMPLES_DIR="${CMAKE_SOURCE_DIR}/examples")
endif()
