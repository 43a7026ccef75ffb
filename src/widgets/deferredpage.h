#pragma once

#include <QWidget>
#include <functional>

// A page whose content is made the first time the page is shown or its content is asked
// for, so that a window which opens on another page does not pay for building it. The
// content fills the page.
class DeferredPage : public QWidget
{
    Q_OBJECT
public:
    using Factory = std::function<QWidget *()>;

    explicit DeferredPage(Factory factory, QWidget *parent = nullptr);

    // The content, made now if it is not there yet.
    QWidget *content();
    bool isBuilt() const { return m_content != nullptr; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    Factory m_factory;
    QWidget *m_content = nullptr;
};
