# The monitoring plugin format: reports made in the test read back by the
# plugin rules, and the built program run as a monitoring system runs it.
verify_add_test(tst_nagiosformat
    SOURCES report/tst_nagiosformat.cpp report/PluginOutput.cpp report/PluginOutput.h
    LIBS verify_report)
verify_add_test(tst_nagiosplugin
    SOURCES report/tst_nagiosplugin.cpp report/PluginOutput.cpp report/PluginOutput.h
        report/ReportProcess.cpp report/ReportProcess.h
    LIBS verify_report verify_test_support)
target_compile_definitions(tst_nagiosplugin PRIVATE VERIFY_PROGRAM="$<TARGET_FILE:verify>")
add_dependencies(tst_nagiosplugin verify)
# Nagios Core itself (Debian: nagios4-core) runs the program as a service check.
find_program(VERIFY_NAGIOS_PROGRAM NAMES nagios4 nagios PATHS /usr/sbin NO_CACHE)
if(NOT VERIFY_NAGIOS_PROGRAM)
    set(VERIFY_NAGIOS_PROGRAM /usr/sbin/nagios4) # the test then says it is missing
endif()
verify_add_test(tst_nagioscore
    SOURCES report/tst_nagioscore.cpp report/PluginOutput.cpp report/PluginOutput.h
        report/ReportProcess.cpp report/ReportProcess.h
    LIBS verify_test_support)
target_compile_definitions(tst_nagioscore PRIVATE VERIFY_PROGRAM="$<TARGET_FILE:verify>"
    VERIFY_NAGIOS_PROGRAM="${VERIFY_NAGIOS_PROGRAM}")
add_dependencies(tst_nagioscore verify)
