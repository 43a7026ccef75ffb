/*
 * Gives each figure its kind and names verdicts for scripts.
 */
#include "slotsizing.h"

SlotSizing::SlotSizing()
{
    // Otherwise every figure would keep the default Kind::MotorThermal.
    for (size_t k = 0; k < kKindCount; ++k)
        m_figures[k].kind = kind(k);
}

const char *SlotSizing::verdictKey(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Within: return "within";
    case Verdict::Tight: return "tight";
    case Verdict::Over: return "over";
    case Verdict::Oversized: return "oversized";
    case Verdict::None: break;
    }
    return "";
}
