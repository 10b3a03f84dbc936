# The hourly report for node_exporter: verify-report.service and .timer in
# the system's unit folder (installed, not enabled), the script that turns
# /etc/default/verify-report into the program's options, and that file.
# The unit folder is the one this machine's systemd names (/lib/systemd/system
# on Debian 12, /usr/lib/systemd/system on 13), as lintian of that release wants.
find_package(PkgConfig QUIET)
if(PKG_CONFIG_FOUND)
    pkg_get_variable(VERIFY_SYSTEMD_UNIT_DIR systemd systemdsystemunitdir)
endif()
if(NOT VERIFY_SYSTEMD_UNIT_DIR)
    set(VERIFY_SYSTEMD_UNIT_DIR /lib/systemd/system)
endif()
set(VERIFY_SYSTEMD_UNIT_DIR ${VERIFY_SYSTEMD_UNIT_DIR} CACHE PATH "Where the report timer's units are installed")

# The units and the script name the installed places: the package's prefix
# where one is set (DebianPackage.cmake), else the installation's.
set(installed_prefix ${CMAKE_INSTALL_PREFIX})
if(CPACK_PACKAGING_INSTALL_PREFIX)
    set(installed_prefix ${CPACK_PACKAGING_INSTALL_PREFIX})
endif()
set(VERIFY_REPORT_WRAPPER_DIR ${CMAKE_INSTALL_LIBEXECDIR}/verify)
set(VERIFY_REPORT_WRAPPER ${installed_prefix}/${VERIFY_REPORT_WRAPPER_DIR}/verify-report)
set(VERIFY_REPORT_PROGRAM ${installed_prefix}/${CMAKE_INSTALL_BINDIR}/verify)

set(unit_directory ${CMAKE_CURRENT_BINARY_DIR}/systemd)
configure_file(systemd/verify-report.service.in ${unit_directory}/verify-report.service @ONLY)
configure_file(systemd/verify-report.in ${unit_directory}/verify-report @ONLY)
install(FILES ${unit_directory}/verify-report.service systemd/verify-report.timer
    DESTINATION ${VERIFY_SYSTEMD_UNIT_DIR})
install(PROGRAMS ${unit_directory}/verify-report DESTINATION ${VERIFY_REPORT_WRAPPER_DIR})
install(FILES systemd/verify-report.default DESTINATION /etc/default RENAME verify-report)
