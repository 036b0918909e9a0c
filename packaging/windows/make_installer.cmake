# SPDX-License-Identifier: MIT
# Runs makensis on the installer script, with the program's size for the list of programs.
#   cmake -DMAKENSIS= -DNSI= -DEXE= -DICON= -DVERSION= -DOUTFILE= [-DCOMPRESSOR=zlib]
#         -P make_installer.cmake
file(SIZE ${EXE} bytes)
math(EXPR kib "(${bytes} + 1023) / 1024")
set(options)
if(COMPRESSOR)
    list(APPEND options -DCOMPRESSOR=${COMPRESSOR})
endif()
execute_process(
    COMMAND ${MAKENSIS} -V2 -INPUTCHARSET UTF8 -DVERSION=${VERSION} -DEXE=${EXE}
            -DICON=${ICON} -DOUTFILE=${OUTFILE} -DSIZE_KIB=${kib} ${options} ${NSI}
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "makensis failed (${result})")
endif()
