#pragma once
#include "BirdRing.h"
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class Connection;
class Query;
class RtfDocument;

// The descendants document of a bird: its headline and notes, then its children depth first,
// each followed by its own descendants, down to the generation asked for (1 to 9).
//
// Children of a cock are the birds whose sire is its ring, of any other bird those whose dam is,
// in ring order. Each descendant gives a bold headline, a parent line and its notes, indented by
// six blanks per generation below the first, and an empty line. A descendant whose status has
// no name (not a whole number, or no birdstat row) is listed with an empty name. A bird already
// on the line from the root (a cycle in the parentage) is written but not descended into, and a
// bird of unknown ring ("--") has no children.
class DescendantsTree {
public:
    struct Bird {
        BirdRing ring;
        QString color, sex, notesped;
    };
    // The lines of a descendant's notes in generation 2 to 9, as that generation's edit breaks them.
    using NoteWrap = std::function<QStringList(int generation, const QString& notes)>;

    DescendantsTree(Connection& db, NoteWrap wrap);
    ~DescendantsTree();

    // Clears doc and writes the tree of root into it; generations below 1 count as 1, above 9 as 9.
    // Returns the number of descendants written.
    int write(const Bird& root, int generations, RtfDocument& doc);

    static constexpr int MaxGenerations = 9;

private:
    void writeChildren(const QString& parentRing, const QString& parentSex, int generation);
    void loadStatusNames();

    Connection& m_db;
    NoteWrap m_wrap;
    // One query per generation, each keeping its rows while the next generation is read.
    std::vector<std::unique_ptr<Query>> m_queries;
    QHash<int, QString> m_statusNames; // birdstat.xkey -> name
    QStringList m_line;                // rings from the root to the bird being written, folded
    RtfDocument* m_doc = nullptr;
    int m_generations = 1;
    int m_written = 0;
};
