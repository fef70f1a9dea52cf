# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the built program where no display can be opened: one line on stderr, exit status 1.
# -DPROGRAM=<path to quorlin>
foreach(setting "QT_QPA_PLATFORM=xcb" "QT_QPA_PLATFORM=xcb;DISPLAY=:4711" "QT_QPA_PLATFORM=offscreen;-platform;xcb")
  set(env_args)
  set(program_args)
  foreach(part IN LISTS setting)
    if(part MATCHES "^-")
      list(APPEND program_args ${part})
    elseif(program_args)
      list(APPEND program_args ${part})
    else()
      list(APPEND env_args ${part})
    endif()
  endforeach()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY ${env_args} ${PROGRAM} ${program_args}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 20)
  if(NOT status EQUAL 1)
    message(FATAL_ERROR "${setting}: exit status ${status}, not 1; stderr: ${err}")
  endif()
  if(NOT err MATCHES "^quorlin: cannot open a display: [^\n]+\n$")
    message(FATAL_ERROR "${setting}: stderr is not one clear line: [${err}]")
  endif()
  if(NOT out STREQUAL "")
    message(FATAL_ERROR "${setting}: wrote to stdout: [${out}]")
  endif()
endforeach()
