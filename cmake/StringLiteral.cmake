# rimshot_string_literal(out value): a C++ string literal that holds `value` byte for byte, as
# one hex escape a byte, so no character in it (a ';' that CMake splits lists at, a '"' or
# '\' that would end or bend the literal, a '#' or '$' a build tool would take) can change
# what the compiler is given: a compile definition of it is safe whatever it holds.
function(rimshot_string_literal out value)
  string(HEX "${value}" hex)
  string(REGEX REPLACE "(..)" "\\\\x\\1" escaped "${hex}")
  set(${out} "\"${escaped}\"" PARENT_SCOPE)
endfunction()
