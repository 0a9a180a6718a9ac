# The shipped language files are checked where they live in the source tree.
target_compile_definitions(test_texts PRIVATE CADRIX_LANGUAGES_DIR="${CMAKE_SOURCE_DIR}/languages")
