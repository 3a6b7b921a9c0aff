# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source in FOLDER includes anything but a header of the C++ standard library or
# of the core ("core/..."); touches STAMP otherwise. Run by the build before a core library is
# compiled, so that a Qt, POSIX or platform header in the core stops the build.
cmake_policy(SET CMP0057 NEW) # IN_LIST
set(standard
  # C++20 library headers
  algorithm any array atomic barrier bit bitset charconv chrono codecvt compare complex concepts
  condition_variable coroutine deque exception execution filesystem format forward_list fstream
  functional future initializer_list iomanip ios iosfwd iostream istream iterator latch limits
  list locale map memory memory_resource mutex new numbers numeric optional ostream queue random
  ranges ratio regex scoped_allocator semaphore set shared_mutex source_location span sstream
  stack stdexcept stop_token streambuf string string_view syncstream system_error thread tuple
  type_traits typeindex typeinfo unordered_map unordered_set utility valarray variant vector
  version
  # the C library as C++ has it
  cassert cctype cerrno cfenv cfloat cinttypes climits clocale cmath csetjmp csignal cstdarg
  cstddef cstdint cstdio cstdlib cstring ctime cuchar cwchar cwctype)
# The core has no threads: these are standard, but not for the core.
set(refused thread mutex shared_mutex condition_variable future barrier latch semaphore stop_token
  filesystem fstream iostream locale clocale csignal csetjmp codecvt)

file(GLOB files ${FOLDER}/*.cpp ${FOLDER}/*.h ${FOLDER}/*.inc)
set(faults "")
foreach(file ${files})
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line ${lines})
    if(line MATCHES "#[ \t]*include[ \t]*<([^>]+)>")
      set(header ${CMAKE_MATCH_1})
      if(NOT header IN_LIST standard OR header IN_LIST refused)
        string(APPEND faults "\n  ${file}: <${header}>")
      endif()
    elseif(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(header ${CMAKE_MATCH_1})
      if(NOT header MATCHES "^core/" AND NOT header MATCHES "\\.inc$")
        string(APPEND faults "\n  ${file}: \"${header}\" (core headers are reached as \"core/...\")")
      endif()
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "The core includes only the C++ standard library and itself:${faults}")
endif()
file(TOUCH ${STAMP})
