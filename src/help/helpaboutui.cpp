#include "helpaboutui.h"

#include "helpabout.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

helpaboutUI::helpaboutUI(QWidget *parent, const helpabout &texts)
    : QDialog(parent)
    , m_heading(new QLabel(texts.heading()))
    , m_version(new QLabel(texts.version()))
    , m_year(new QLabel(texts.yearLine()))
    , m_link(new QLabel(texts.link()))
    , m_user(new QLabel(texts.userAndComputer()))
    , m_logo(new QLabel)
    , m_description(new QLabel(texts.description()))
    , m_buttons(new QDialogButtonBox(QDialogButtonBox::Close))
{
    setWindowTitle(texts.windowTitle());
    setProperty("HelpId", QStringLiteral("AboutBox"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    m_link->setTextFormat(Qt::RichText);
    m_link->setTextInteractionFlags(Qt::TextBrowserInteraction);
    m_link->setOpenExternalLinks(true);
    m_user->setTextFormat(Qt::RichText);
    // The names are shown in full on one line each (the system bounds their length); the
    // box widens for them.
    m_user->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_logo->setPixmap(QPixmap(texts.logo()));
    m_logo->setAlignment(Qt::AlignTop | Qt::AlignLeft);

    auto *yearAndLink = new QVBoxLayout;
    yearAndLink->setSpacing(0);
    yearAndLink->addWidget(m_year);
    yearAndLink->addWidget(m_link);

    auto *labels = new QVBoxLayout;
    labels->addWidget(m_heading);
    labels->addWidget(m_version);
    labels->addLayout(yearAndLink);
    labels->addWidget(m_user);

    auto *top = new QHBoxLayout;
    top->addLayout(labels, 1);
    top->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    top->addWidget(m_logo, 0, Qt::AlignTop | Qt::AlignLeft);

    m_description->setFrameShape(QFrame::StyledPanel);
    m_description->setFrameShadow(QFrame::Sunken);
    m_description->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_description->setWordWrap(true);
    // An empty description is no empty frame: the box ends below the names.
    m_description->setVisible(!texts.description().isEmpty());

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 9, 18, 9);
    layout->setSpacing(12);
    layout->addLayout(top, 0);
    layout->addWidget(m_description, 1);
    layout->addWidget(m_buttons, 0);
    // As large as its content, and not resizable: nothing in it would use more room.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}
