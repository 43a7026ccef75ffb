#pragma once

#include <exception>

// The one exception type of the update package reader: raised by ByteArrayAccess on an
// access beyond the end of its array (reason 0) or when a field of odd length would have
// its byte order reversed (reason 1). FileAnalyzer::read catches it; it never leaves the reader.
class ByteArraySupportException : public std::exception
{
public:
    enum Reason { OutOfRange = 0, OddSwapLength = 1 };

    explicit ByteArraySupportException(int reason) noexcept : m_reason(reason) {}
    int reason() const noexcept { return m_reason; }
    const char *what() const noexcept override
    {
        return m_reason == OutOfRange ? "byte array access out of range"
                                      : "byte order reversal of an odd-length field";
    }

private:
    int m_reason;
};
