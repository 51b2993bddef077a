// Forgiving text search shared by the quick-connect palette and the bookmark
// manager's filter: the query's letters must appear in order, in any case,
// with gaps allowed ("dbprd" finds "db-prod-01"). Matches that start words,
// run together and start early score higher. Qt Core only.
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace FuzzyMatch {

// The form texts are compared in: case-folded. Fold each searched text once
// and keep it; a pattern compares only folded texts.
QString fold(const QString &text);

// One searched text of a candidate, already folded, with a weight added to
// its score (a name counts more than a folder path, say).
struct Field
{
    QStringView folded;
    int weight = 0;
};

class Pattern
{
public:
    // Words separated by white space each have to be found, each in any one
    // of a candidate's fields.
    explicit Pattern(const QString &query);

    bool isEmpty() const { return m_terms.isEmpty(); }

    // The score of one folded text, or NoMatch.
    int score(QStringView folded) const;
    // The best score over the fields, summed over the words; NoMatch when a
    // word is found in none. An empty pattern matches everything with 0.
    int match(const Field *fields, int count) const;

    static constexpr int NoMatch = -1000000;

private:
    static int scoreTerm(QStringView term, QStringView text);
    QList<QString> m_terms;
};

} // namespace FuzzyMatch
