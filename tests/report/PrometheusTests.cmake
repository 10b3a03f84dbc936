# The Prometheus format against its readers: the Python client's parser and
# node_exporter's textfile collector for reports made in the test, and the
# built program writing the collector's file while the exporter and a
# reader read it.
verify_add_test(tst_prometheusformat SOURCES report/tst_prometheusformat.cpp LIBS verify_report Qt6::Network)
add_test(NAME prometheus_textfile
    COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/report/prometheus_textfile.py $<TARGET_FILE:verify>)
set_tests_properties(prometheus_textfile PROPERTIES TIMEOUT 300)
