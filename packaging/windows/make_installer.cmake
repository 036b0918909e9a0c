# SPDX-License-Identifier: MIT
# Runs makensis on the installer script, with the program's size for the list of programs.
#   cmake -DMAKENSIS= -DNSI= -DEXE= -DICON= -DGUIDE= -DVERSION= -DOUTFILE= [-DCOMPRESSOR=zlib]
#         -P make_installer.cmake
file(SIZE ${EXE} bytes)
# makensis refuses a command line it cannot convert from the locale, as a Chinese file name
# under LANG=C: the guide goes in under a name of letters only (it is installed under its own).
set(guide_copy ${OUTFILE}.guide.txt)
file(COPY_FILE ${GUIDE} ${guide_copy})
math(EXPR kib "(${bytes} + 1023) / 1024")
set(options)
if(COMPRESSOR)
    list(APPEND options -DCOMPRESSOR=${COMPRESSOR})
endif()
execute_process(
    COMMAND ${MAKENSIS} -V2 -INPUTCHARSET UTF8 -DVERSION=${VERSION} -DEXE=${EXE}
            -DICON=${ICON} -DGUIDE=${guide_copy} -DOUTFILE=${OUTFILE} -DSIZE_KIB=${kib}
            ${options} ${NSI}
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "makensis failed (${result})")
endif()
