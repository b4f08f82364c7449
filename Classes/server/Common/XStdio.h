// C-string functions that check their arguments, for the fixed-size text fields of messages and records.
#pragma once

class XStdio {
public:
    XStdio() = delete;

    // Copies at most size - 1 characters and fills the rest of the field with NULs. Null on a bad argument.
    static char* Strcpy_s(char* destination, const char* source, int size);
    static wchar_t* Strcpy_s(wchar_t* destination, const wchar_t* source, int size);

    // The same without the promise of a terminator.
    static char* Strncpy(char* destination, const char* source, int count);
    static wchar_t* Strncpy(wchar_t* destination, const wchar_t* source, int count);

    // -1 for a null text.
    static int Strlen(const char* text);
    static int Strlen(const wchar_t* text);
};
