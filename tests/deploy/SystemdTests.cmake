# The hourly report for node_exporter (packaging/systemd/), run for real:
#   systemd_units           systemd-analyze verify on both units, their
#                           ExecStart pointing at this build's copy of the
#                           script (it checks that the program exists), and
#                           their exposure (systemd-analyze security) kept
#                           at most at the level the hardening reached;
#   systemd_report_script   the script as the service runs it, with the
#                           built program and the real node_exporter
#                           (report-service-test.sh says what it proves).
set(systemd_source ${PROJECT_SOURCE_DIR}/packaging/systemd)
set(systemd_test_dir ${CMAKE_CURRENT_BINARY_DIR}/deploy/systemd)
find_program(VERIFY_SYSTEMD_ANALYZE systemd-analyze)
find_program(VERIFY_NODE_EXPORTER NAMES prometheus-node-exporter node_exporter)
set(VERIFY_SYSTEMD_EXPOSURE 25)

# verify_configure_report_script(OUTPUT PROGRAM): the script with the
# program it runs (generator expressions allowed), executable.
function(verify_configure_report_script output program)
    set(VERIFY_REPORT_PROGRAM "${program}")
    configure_file(${systemd_source}/verify-report.in ${output}.in @ONLY)
    file(GENERATE OUTPUT ${output} INPUT ${output}.in
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endfunction()
verify_configure_report_script(${systemd_test_dir}/verify-report $<TARGET_FILE:verify>)
verify_configure_report_script(${systemd_test_dir}/verify-report-recording
    ${CMAKE_CURRENT_SOURCE_DIR}/deploy/record-arguments.sh)

set(VERIFY_REPORT_WRAPPER ${systemd_test_dir}/verify-report)
configure_file(${systemd_source}/verify-report.service.in ${systemd_test_dir}/verify-report.service @ONLY)
configure_file(${systemd_source}/verify-report.timer ${systemd_test_dir}/verify-report.timer COPYONLY)

if(VERIFY_SYSTEMD_ANALYZE)
    # The exposure that the service's hardening reached; the browser engine
    # keeps it from going lower (see the unit).
    add_test(NAME systemd_units COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/deploy/systemd-units-test.sh
        ${VERIFY_SYSTEMD_ANALYZE} ${systemd_test_dir} ${VERIFY_SYSTEMD_EXPOSURE})
else()
    message(STATUS "systemd-analyze is missing (Debian package systemd): systemd_units left out")
endif()

if(VERIFY_NODE_EXPORTER)
    add_test(NAME systemd_report_script COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/deploy/report-service-test.sh
        ${systemd_test_dir}/verify-report-recording ${systemd_test_dir}/verify-report ${VERIFY_NODE_EXPORTER})
    set_tests_properties(systemd_report_script PROPERTIES TIMEOUT 180)
else()
    message(STATUS "node_exporter is missing (Debian package prometheus-node-exporter): systemd_report_script left out")
endif()
