cadrix_test(test_texts texts/LangTableTest.cpp)
