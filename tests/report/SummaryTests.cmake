# verify --summarize: reports written by the test, and one made by the
# program itself, read back in every format, each by its own reader
# (python3's json, xmllint).
verify_add_test(tst_fleetsummary SOURCES report/tst_fleetsummary.cpp report/ReportProcess.cpp report/ReportProcess.h
    LIBS verify_report)
target_compile_definitions(tst_fleetsummary PRIVATE VERIFY_PROGRAM="$<TARGET_FILE:verify>")
add_dependencies(tst_fleetsummary verify)
