# The command-line tests run the real cadrix-cli beside them, on the example
# configuration of the sources.
if(TARGET test_cli)
    add_dependencies(test_cli cadrix-cli)
    target_compile_definitions(test_cli PRIVATE CADRIX_EXAMPLES_DIR="${CMAKE_SOURCE_DIR}/examples"
        # The report's language test reads a shipped language file.
        CADRIX_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endif()
