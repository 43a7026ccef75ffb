#pragma once

#include <QObject>
#include <functional>

class QSplitter;

// Keeps a side-by-side splitter of two parts to a rule until the user moves its handle: the
// rule gives the right part's width for the splitter's width, the left part takes the rest
// (never less than its minimum). The sizes follow every resize of the splitter and every
// apply(); afterwards the user's sizes stand and the parts share what the window gains
// 3 : 1.
class SplitterFit : public QObject
{
    Q_OBJECT
public:
    using Rule = std::function<int(int width)>;

    SplitterFit(QSplitter *splitter, Rule rule);

    // Applies the rule now (when what it reads has changed); nothing once the user moved
    // the handle.
    void apply();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QSplitter *m_splitter;
    Rule m_rule;
    bool m_userMoved = false;
    bool m_applying = false;
};
