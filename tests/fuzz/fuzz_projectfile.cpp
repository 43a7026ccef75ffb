// The project file container as the storage object reads it (project files, samples and
// backups alike): length prefix, bounded inflation, JSON parse, the project test. A
// document that reads must survive being written and read again unchanged.

#include "fuzzsupport.h"

#include "project/projectdocument.h"

using FuzzSupport::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::setUp();
    const QByteArray container = FuzzSupport::bytes(data, size);
    const QByteArray text = ProjectDocument::uncompress(container);
    check(quint64(text.size()) <= ProjectDocument::jsonLimit(), "inflated beyond the limit");
    const QJsonObject document = ProjectDocument::decode(container, QStringLiteral("input"));
    check(document.isEmpty() || !text.isEmpty(), "a document from a container that does not inflate");
    if (document.isEmpty())
        return 0;
    ProjectDocument::isProject(document);
    const QByteArray written = ProjectDocument::encode(document);
    check(!written.isEmpty(), "a document that was read cannot be written");
    check(ProjectDocument::decode(written, QStringLiteral("written")) == document, "written document reads back differently");
    return 0;
}
