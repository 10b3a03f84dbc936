# The Debian package: `cpack -G DEB` in the build folder (scripts/package.sh
# builds first and then runs it) makes verify_VERSION_ARCH.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME verify)
set(CPACK_PACKAGE_VENDOR Korvel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VERIFY_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION admin)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.korvel.lt)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[Korvel Verify proves that a workstation can run the Korvel client, the
trade and manufacturing system: it fetches a web address, shows a page in
an embedded browser, opens a MySQL database through ODBC and creates every
user-interface component of the product's screens, one check at a time in
its window, or all of them at once as a report from the command line
(verify --report) for many workstations.]=])

# Dependencies: dpkg-shlibdeps over the program and its plugins, computed
# in CPackDependencies.cmake when cpack runs. CPack's own shlibdeps step
# cannot leave a file out, and the browser engine plugin's libraries must
# not be required: the program starts without them. They are recommended,
# with the ODBC driver, the stand-in fonts of the designs, the trust store
# (Get URL), the desktop's address handler (Uninstall) and Qt's Wayland
# platform (without it a Wayland session with no X server cannot start the
# program; the names are the same on Debian 12 and 13).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
set(VERIFY_PACKAGE_RECOMMENDS
    "odbc-mariadb, fonts-dejavu-core, fonts-liberation2, fonts-crosextra-carlito, ca-certificates, xdg-utils, qt6-wayland")
set(depends_files $<TARGET_FILE:verify>)
foreach(plugin IN ITEMS verify_curl verify_odbc verify_printdialog verify_serialport verify_socket)
    if(TARGET ${plugin})
        list(APPEND depends_files $<TARGET_FILE:${plugin}>)
    endif()
endforeach()
set(recommends_files)
if(TARGET verify_webengine)
    set(recommends_files $<TARGET_FILE:verify_webengine>)
endif()
# adduser: postinst makes the report timer's user.
set(VERIFY_PACKAGE_DEPENDS "adduser")
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/CPackDependencies.cmake CONTENT "\
set(VERIFY_DEPENDS_FILES \"${depends_files}\")
set(VERIFY_PACKAGE_DEPENDS \"${VERIFY_PACKAGE_DEPENDS}\")
set(VERIFY_RECOMMENDS_FILES \"${recommends_files}\")
set(VERIFY_PACKAGE_RECOMMENDS \"${VERIFY_PACKAGE_RECOMMENDS}\")
set(VERIFY_SHLIBDEPS_DIRECTORY \"${CMAKE_CURRENT_BINARY_DIR}/shlibdeps\")
include(\"${CMAKE_CURRENT_SOURCE_DIR}/CPackDependencies.cmake\")
")
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/CPackDependencies.cmake)

# The maintainer scripts register the ODBC driver alias where the MariaDB
# driver is installed, also when it comes after the package (a trigger on
# the driver's library); and they make the report timer's user and link its
# report into node_exporter's folder, also when node_exporter comes after
# the package (a trigger on that folder).
if(CMAKE_LIBRARY_ARCHITECTURE)
    set(VERIFY_ODBC_DRIVER_LIBRARY /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/odbc/libmaodbc.so)
else()
    set(VERIFY_ODBC_DRIVER_LIBRARY /usr/lib/odbc/libmaodbc.so)
endif()
set(control_directory ${CMAKE_CURRENT_BINARY_DIR}/control)
# The alias's shell functions, shared by postinst and postrm.
file(READ ${CMAKE_CURRENT_SOURCE_DIR}/debian/odbc-alias.sh VERIFY_ODBC_ALIAS_FUNCTIONS)
string(CONFIGURE "${VERIFY_ODBC_ALIAS_FUNCTIONS}" VERIFY_ODBC_ALIAS_FUNCTIONS @ONLY)
file(READ ${CMAKE_CURRENT_SOURCE_DIR}/debian/report-timer.sh VERIFY_REPORT_TIMER_FUNCTIONS)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/debian/odbc-alias.sh ${CMAKE_CURRENT_SOURCE_DIR}/debian/report-timer.sh)
foreach(script IN ITEMS postinst prerm postrm triggers)
    configure_file(debian/${script}.in ${control_directory}/${script} @ONLY)
endforeach()
configure_file(debian/conffiles ${control_directory}/conffiles COPYONLY)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    ${control_directory}/postinst ${control_directory}/prerm ${control_directory}/postrm
    ${control_directory}/triggers ${control_directory}/conffiles)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)

include(CPack)
