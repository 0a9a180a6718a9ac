# The command-line tests run the real cadrix-cli beside them.
if(TARGET test_cli)
    add_dependencies(test_cli cadrix-cli)
endif()
