# A stand-in for the external update tool, started by the update tests.
add_executable(substitute_update_tool ${CMAKE_CURRENT_SOURCE_DIR}/update/tool/SubstituteUpdateTool.cpp)
target_link_libraries(substitute_update_tool PRIVATE Qt6::Core cadrix_flags)
if(TARGET test_update)
    add_dependencies(test_update substitute_update_tool)
    target_compile_definitions(test_update PRIVATE
        SUBSTITUTE_UPDATE_TOOL="$<TARGET_FILE:substitute_update_tool>")
endif()
