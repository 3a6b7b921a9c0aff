# SPDX-License-Identifier: GPL-3.0-or-later
# The program is built hardened, as Debian builds its packages: fortified C library calls,
# stack protector, a position-independent executable, and relocations made read-only and bound
# at start (relro, bindnow). The sanitizer and fuzz builds go without: the sanitizers replace
# those checks and fortification would hide faults from them.
option(FIGURAN_HARDEN "Build with the hardening flags of Debian's packages" ON)
if(FIGURAN_HARDEN AND NOT FIGURAN_SANITIZE AND NOT FIGURAN_FUZZ)
  add_compile_options(-fstack-protector-strong -fPIE
                      $<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE> $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
  add_link_options(-pie LINKER:-z,relro LINKER:-z,now)
endif()
