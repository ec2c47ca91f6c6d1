# Builds the thread tests with ThreadSanitizer and runs them; any data race
# fails the test.
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/threads -B ${WORK_DIR}
                  -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_BUILD_TYPE=Debug -DFF_SOURCE_DIR=${SOURCE_DIR}
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK_DIR} COMMAND_ERROR_IS_FATAL ANY)
set(ENV{TSAN_OPTIONS} "halt_on_error=1 exitcode=66")
execute_process(COMMAND ${WORK_DIR}/threads_tsan COMMAND_ERROR_IS_FATAL ANY)
