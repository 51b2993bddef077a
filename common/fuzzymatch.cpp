#include "fuzzymatch.h"

#include <QStringList>

namespace FuzzyMatch {

namespace {

constexpr int MatchScore = 16;
constexpr int StartBonus = 10;       // the text's first character
constexpr int WordBonus = 8;         // after a separator: "prod" in "db-prod"
constexpr int DigitRunBonus = 4;     // a digit after a letter: "01" in "db01"
constexpr int ConsecutiveBonus = 6;  // right after the previous match
constexpr int GapStartPenalty = 3;
constexpr int GapPenalty = 1;

bool isSeparator(QChar c)
{
    return !c.isLetterOrNumber();
}

int boundaryBonus(QStringView text, qsizetype i)
{
    if (i == 0)
        return StartBonus;
    const QChar before = text.at(i - 1);
    if (isSeparator(before))
        return WordBonus;
    if (text.at(i).isDigit() && !before.isDigit())
        return DigitRunBonus;
    return 0;
}

} // namespace

QString fold(const QString &text)
{
    return text.toCaseFolded();
}

Pattern::Pattern(const QString &query)
{
    const QStringList words = fold(query).simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &word : words) {
        const QString term = word.trimmed();
        if (!term.isEmpty())
            m_terms.append(term);
    }
}

int Pattern::scoreTerm(QStringView term, QStringView text)
{
    const qsizetype m = term.size();
    const qsizetype n = text.size();
    if (m == 0)
        return 0;
    if (m > n)
        return NoMatch;

    // The first place where all of the term is found in order ...
    qsizetype t = 0;
    qsizetype p = 0;
    for (; t < n; ++t) {
        if (text.at(t) == term.at(p) && ++p == m)
            break;
    }
    if (p < m)
        return NoMatch;
    const qsizetype end = t;
    // ... narrowed from its end backwards to the shortest stretch holding it,
    // so "prd" in "db-prod-prd" scores the tight "prd" rather than "p..r..d".
    p = m - 1;
    for (; t >= 0; --t) {
        if (text.at(t) == term.at(p)) {
            if (p == 0)
                break;
            --p;
        }
    }
    const qsizetype start = t;

    int score = 0;
    p = 0;
    bool previousMatched = false;
    for (qsizetype i = start; i <= end && p < m; ++i) {
        if (text.at(i) == term.at(p)) {
            int bonus = boundaryBonus(text, i);
            if (previousMatched)
                bonus = qMax(bonus, ConsecutiveBonus);
            if (p == 0)
                bonus *= 2;
            score += MatchScore + bonus;
            previousMatched = true;
            ++p;
        } else {
            score -= previousMatched ? GapStartPenalty : GapPenalty;
            previousMatched = false;
        }
    }
    // Earlier and in shorter texts is better; neither outweighs a letter.
    score -= int(qMin<qsizetype>(start, 15));
    if (m == n)
        score += WordBonus;   // the whole text
    return score;
}

int Pattern::score(QStringView folded) const
{
    int total = 0;
    for (const QString &term : m_terms) {
        const int s = scoreTerm(term, folded);
        if (s == NoMatch)
            return NoMatch;
        total += s;
    }
    return total;
}

int Pattern::match(const Field *fields, int count) const
{
    int total = 0;
    for (const QString &term : m_terms) {
        int best = NoMatch;
        for (int f = 0; f < count; ++f) {
            const int s = scoreTerm(term, fields[f].folded);
            if (s != NoMatch)
                best = qMax(best, s + fields[f].weight);
        }
        if (best == NoMatch)
            return NoMatch;
        total += best;
    }
    return total;
}

} // namespace FuzzyMatch
