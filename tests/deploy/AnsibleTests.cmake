# The playbook and role of deploy/ansible, run for real with ansible-playbook:
# three workstations on this machine (local connection), each with its own
# host name, against a page server on loopback and the MariaDB fixture.
# Exit status 77: the machine cannot give a process a host name of its own.
add_test(NAME ansible_fleet
    COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/deploy/ansible_fleet.py
        $<TARGET_FILE:verify> ${PROJECT_SOURCE_DIR}/deploy/ansible/verify-workstations.yml
        ${CMAKE_CURRENT_BINARY_DIR}/ansible-fleet)
set_tests_properties(ansible_fleet PROPERTIES
    FIXTURES_REQUIRED MariaDb
    SKIP_RETURN_CODE 77
    TIMEOUT 600
    ENVIRONMENT "VERIFY_TEST_MARIADB_DIR=${VERIFY_TEST_MARIADB_DIR};RES_OPTIONS=timeout:1 attempts:1")
