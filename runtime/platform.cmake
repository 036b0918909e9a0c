# SPDX-License-Identifier: MIT
# Each platform service has a twin per system, of the same name: posix/ or windows/. The one
# choice of system is made here.
if(WIN32)
    set(VORNASK_PLATFORM_DIR ${CMAKE_CURRENT_LIST_DIR}/windows)
else()
    set(VORNASK_PLATFORM_DIR ${CMAKE_CURRENT_LIST_DIR}/posix)
endif()
