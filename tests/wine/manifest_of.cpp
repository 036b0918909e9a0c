// SPDX-License-Identifier: MIT
// The application manifest of a Windows program as Windows finds it before starting the
// program: the resource RT_MANIFEST 1, looked up through Windows' own resource functions.
//
//   manifest_of.exe PROGRAM.exe   prints that resource as it is stored; status 1 if there is
//                                 none, 2 if the program cannot be read
#include <windows.h>

int wmain(int argc, wchar_t** argv) {
    if (argc != 2)
        return 2;
    // As data: nothing of it runs, and a program for another architecture loads too.
    HMODULE program = LoadLibraryExW(argv[1], nullptr,
                                     LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (!program)
        return 2;
    // CREATEPROCESS_MANIFEST_RESOURCE_ID of type RT_MANIFEST.
    HRSRC found = FindResourceW(program, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    if (!found)
        return 1;
    HGLOBAL loaded = LoadResource(program, found);
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes)
        return 1;
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), bytes, SizeofResource(program, found), &written,
              nullptr);
    return 0;
}
