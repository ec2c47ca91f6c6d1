# Installs the libraries into a scratch prefix and builds a client against
# them with find_package.
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/lib
                  -DCMAKE_CXX_COMPILER=${CXX} -DFF_BUILD_TESTS=OFF -DFF_BUILD_EXAMPLES=OFF
                  -DCMAKE_INSTALL_PREFIX=${WORK_DIR}/prefix
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${WORK_DIR}/lib COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/deploy/client -B ${WORK_DIR}/client
                  -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_PREFIX_PATH=${WORK_DIR}/prefix
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK_DIR}/client COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${WORK_DIR}/client/client COMMAND_ERROR_IS_FATAL ANY)
