# Writes the manual page rimshot(6), gzip-compressed, from the program's own --help text and
# the README's Keys and Files sections, so that the page says what the program and the README
# say. Run as a script: cmake -DPROGRAM=... -DREADME=... -DVERSION=... -DOUT=rimshot.6.gz -P ManPage.cmake

# Text as roff shows it literally: backslashes escaped, hyphens as minus signs (options are
# typed with them), a line that would start with a control character guarded.
function(roff_text text out)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# A section of the README (from its "## NAME" heading to the next heading) as roff paragraphs,
# `code` in bold.
function(readme_section name out)
  file(READ "${README}" readme)
  string(FIND "${readme}" "\n## ${name}\n" start)
  if(start EQUAL -1)
    message(FATAL_ERROR "README.md has no section '## ${name}' for the manual page")
  endif()
  string(LENGTH "\n## ${name}\n" heading)
  math(EXPR start "${start} + ${heading}")
  string(SUBSTRING "${readme}" ${start} -1 rest)
  string(FIND "${rest}" "\n## " end)
  string(SUBSTRING "${rest}" 0 ${end} body)
  string(STRIP "${body}" body)
  roff_text("${body}" body)
  string(REGEX REPLACE "`([^`]*)`" "\\\\fB\\1\\\\fR" body "${body}")
  string(REGEX REPLACE "\n\n+" "\n.PP\n" body "${body}")
  set(${out} "${body}" PARENT_SCOPE)
endfunction()

execute_process(COMMAND "${PROGRAM}" --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "'${PROGRAM} --help' failed: ${status}")
endif()

# --help: a usage line, a description, then "Options:" and one line per option, the option
# and its value, two spaces or more, what it does, wrapped onto indented lines. Semicolons are
# held aside while the lines are a CMake list.
string(REGEX MATCH "Usage: ([^\n]*)" usage "${help}")
set(usage "${CMAKE_MATCH_1}")
string(REGEX MATCH "\n\n([^\n]+)\n\nOptions:\n" description "${help}")
set(description "${CMAKE_MATCH_1}")
string(FIND "${help}" "Options:\n" at)
string(SUBSTRING "${help}" ${at} -1 options)
string(REPLACE ";" "@SEMICOLON@" options "${options}")
string(REGEX REPLACE "\n   +" " " options "${options}")
string(REPLACE "\n" ";" lines "${options}")
set(option_items "")
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^  (-[^ ]+( [^ ]+)?)  +(.+)$")
    continue()
  endif()
  roff_text("${CMAKE_MATCH_1}" flag)
  string(REPLACE "@SEMICOLON@" ";" what "${CMAKE_MATCH_3}")
  roff_text("${what}" what)
  string(APPEND option_items ".TP\n\\fB${flag}\\fR\n${what}\n")
endforeach()
if(NOT option_items OR NOT description)
  message(FATAL_ERROR "the --help text does not read as a usage, a description and options:\n${help}")
endif()
roff_text("${usage}" usage)
roff_text("${description}" description)
readme_section("Keys" keys)
readme_section("Files" files)

set(page ".TH RIMSHOT 6 \"\" \"rimshot ${VERSION}\" \"Games\"
.SH NAME
rimshot \\- throw knives into the rim of a turning target
.SH SYNOPSIS
.B ${usage}
.SH DESCRIPTION
${description}
Every knife of a stage must stick; a knife that meets another knife or an obstacle loses the
stage. Bosses come every few stages, and coins struck on the rim buy knife skins.
.SH OPTIONS
${option_items}.SH KEYS
${keys}
.SH FILES
${files}
")
get_filename_component(dir "${OUT}" DIRECTORY)
get_filename_component(name "${OUT}" NAME_WLE)
file(WRITE "${dir}/${name}" "${page}")
# Compressed as Debian wants a manual page: the most, with no name or time stamp inside.
execute_process(COMMAND gzip -9nf "${dir}/${name}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cannot compress the manual page: ${status}")
endif()
