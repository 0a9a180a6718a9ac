# The update tool's stand-in is started under the update tool's own name.
if(TARGET test_windows)
    add_dependencies(test_windows substitute_update_tool)
    target_compile_definitions(test_windows PRIVATE
        SUBSTITUTE_UPDATE_TOOL="$<TARGET_FILE:substitute_update_tool>")
endif()
