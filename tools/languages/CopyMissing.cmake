# Copies each file of SOURCE_DIR into TARGET_DIR unless a file of that name is
# already there: a language file the user has edited beside the program stays his.
file(MAKE_DIRECTORY "${TARGET_DIR}")
file(GLOB shipped LIST_DIRECTORIES false RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*")
foreach(name IN LISTS shipped)
    if(NOT EXISTS "${TARGET_DIR}/${name}")
        file(COPY "${SOURCE_DIR}/${name}" DESTINATION "${TARGET_DIR}")
    endif()
endforeach()
