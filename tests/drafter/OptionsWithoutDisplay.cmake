# The drafter answers its help and a wrong option without a display: run with no display at all,
# the help exits 0 and lists the options, and a language it cannot show exits 2 with the reason.
#     cmake -DDRAFTER=path/to/drafter -P OptionsWithoutDisplay.cmake
set(no_display ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM)

execute_process(COMMAND ${no_display} ${DRAFTER} --help
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0 OR NOT output MATCHES "--tour <folder>")
    message(FATAL_ERROR "--help without a display: status ${status}\n${output}${errors}")
endif()

execute_process(COMMAND ${no_display} ${DRAFTER} --language fr
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 2 OR NOT errors MATCHES "--language takes en or zh")
    message(FATAL_ERROR "--language fr without a display: status ${status}\n${output}${errors}")
endif()
