#include "jsonbudget.h"

#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// The bytes the count looks at outside texts: ',' ':' '[' ']' '{' '}' and '"'.
struct Structural
{
    bool is[256] = {};

    constexpr Structural()
    {
        for (unsigned char c : {',', ':', '[', ']', '{', '}', '"'})
            is[c] = true;
    }
};

constexpr Structural kStructural;

// The position just after the quote that closes the text whose characters start at `from`,
// or `size` when it does not end. A quote is escaped when an odd run of backslashes stands
// before it.
qsizetype textEnd(const char *data, qsizetype from, qsizetype size)
{
    qsizetype at = from;
    while (at < size) {
        const void *found = std::memchr(data + at, '"', size_t(size - at));
        if (!found)
            return size;
        const qsizetype quote = static_cast<const char *>(found) - data;
        qsizetype backslashes = 0;
        while (quote - backslashes > from && data[quote - backslashes - 1] == '\\')
            ++backslashes;
        if (backslashes % 2 == 0)
            return quote + 1;
        at = quote + 1;
    }
    return size;
}

#ifdef __SSE2__
// One bit per structural byte of the 16 at `data`.
unsigned structuralMask(const char *data)
{
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data));
    // '[' and ']' differ from '{' and '}' in one bit only.
    const __m128i folded = _mm_or_si128(bytes, _mm_set1_epi8(0x20));
    __m128i hits = _mm_or_si128(_mm_cmpeq_epi8(folded, _mm_set1_epi8('{')), _mm_cmpeq_epi8(folded, _mm_set1_epi8('}')));
    hits = _mm_or_si128(hits, _mm_cmpeq_epi8(bytes, _mm_set1_epi8(',')));
    hits = _mm_or_si128(hits, _mm_cmpeq_epi8(bytes, _mm_set1_epi8(':')));
    hits = _mm_or_si128(hits, _mm_cmpeq_epi8(bytes, _mm_set1_epi8('"')));
    return unsigned(_mm_movemask_epi8(hits));
}
#endif

} // namespace

JsonBudget::JsonBudget(qint64 maxValues, qint64 maxContainers, int maxDepth)
    : m_maxValues(maxValues)
    , m_maxContainers(maxContainers)
    , m_maxDepth(maxDepth)
{
}

// Every value but the first follows an opening bracket, a comma or a colon (keys count as
// values), so these are counted instead of the values themselves: the scan then only stops
// at those bytes and at quotes, and skips texts whole.
class JsonBudget::Tally
{
public:
    explicit Tally(const JsonBudget &budget) : m_budget(budget) {}

    // False as soon as the budget is exceeded.
    bool take(char c)
    {
        switch (c) {
        case '[':
        case '{':
            return ++m_values <= m_budget.m_maxValues && ++m_containers <= m_budget.m_maxContainers
                   && ++m_depth <= m_budget.m_maxDepth;
        case ']':
        case '}':
            if (m_depth > 0)
                --m_depth;
            return true;
        default:
            return ++m_values <= m_budget.m_maxValues;
        }
    }

    bool startsWithinBudget() const { return m_values <= m_budget.m_maxValues; }

private:
    const JsonBudget &m_budget;
    qint64 m_values = 1;
    qint64 m_containers = 0;
    int m_depth = 0;
};

bool JsonBudget::admits(const QByteArray &text) const
{
    const char *data = text.constData();
    const qsizetype size = text.size();
    Tally tally(*this);
    if (!tally.startsWithinBudget())
        return false;
    qsizetype at = 0;
    while (at < size) {
#ifdef __SSE2__
        if (size - at >= 16) {
            unsigned mask = structuralMask(data + at);
            qsizetype next = at + 16;
            while (mask) {
                const qsizetype position = at + __builtin_ctz(mask);
                mask &= mask - 1;
                if (data[position] == '"') {
                    next = textEnd(data, position + 1, size);
                    break;
                }
                if (!tally.take(data[position]))
                    return false;
            }
            at = next;
            continue;
        }
#endif
        const char c = data[at];
        if (c == '"') {
            at = textEnd(data, at + 1, size);
            continue;
        }
        if (kStructural.is[static_cast<unsigned char>(c)] && !tally.take(c))
            return false;
        ++at;
    }
    return true;
}
