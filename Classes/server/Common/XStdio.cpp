/*
 * Copies and measures narrow and wide text through shared templates, so both character types
 * follow the same rules; an int thrown during a check becomes a null or -1 result.
 */
#include "server/Common/XStdio.h"

#include <algorithm>
#include <string>

#include "server/Common/Assert.h"

namespace {

template <class Char>
Char* copyField(Char* destination, const Char* source, int size) try {
    X_ASSERT(destination && source && size >= 0);
    int copied = 0;
    for (; copied < size && source[copied] != Char(); ++copied) destination[copied] = source[copied];
    // The fill runs to the end of the field, so no old characters stay behind. With size 5, "ab"
    // gives two letters and three NULs, while "abcdef" takes all five places and leaves no
    // terminator.
    std::fill(destination + copied, destination + size, Char());
    return destination;
} catch (int) {
    return nullptr;
}

template <class Char>
Char* copyTerminated(Char* destination, const Char* source, int size) {
    Char* field = copyField(destination, source, size);
    // With size 4, "abcdef" arrives as "abcd" and becomes "abc". A size of 0 has no last character
    // to overwrite.
    if (field && size > 0) field[size - 1] = Char();
    return field;
}

template <class Char>
int lengthOf(const Char* text) try {
    X_ASSERT(text);
    return static_cast<int>(std::char_traits<Char>::length(text));
} catch (int) {
    return -1;
}

}  // namespace

char* XStdio::Strcpy_s(char* destination, const char* source, int size) {
    return copyTerminated(destination, source, size);
}

wchar_t* XStdio::Strcpy_s(wchar_t* destination, const wchar_t* source, int size) {
    return copyTerminated(destination, source, size);
}

char* XStdio::Strncpy(char* destination, const char* source, int count) {
    return copyField(destination, source, count);
}

wchar_t* XStdio::Strncpy(wchar_t* destination, const wchar_t* source, int count) {
    return copyField(destination, source, count);
}

int XStdio::Strlen(const char* text) {
    return lengthOf(text);
}

int XStdio::Strlen(const wchar_t* text) {
    return lengthOf(text);
}
