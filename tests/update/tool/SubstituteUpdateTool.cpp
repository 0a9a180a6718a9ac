// A stand-in for the external update tool. It does what the configurator
// relies on: it reads the script beside itself and the files the script
// names. Instead of talking to a device it records what it was handed in the
// folder "received" beside itself: the script, the command line, and a copy of
// every named file (a list in files.txt says which were missing).
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QXmlStreamReader>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QDir home(QCoreApplication::applicationDirPath());
    QDir received(home.filePath("received"));
    received.mkpath(".");

    QFile arguments(received.filePath("arguments.txt"));
    if (!arguments.open(QIODevice::WriteOnly))
        return 2;
    arguments.write(QCoreApplication::arguments().mid(1).join('\n').toUtf8());
    arguments.close();

    QFile script(home.filePath("Net_Flasher.xml"));
    if (!script.open(QIODevice::ReadOnly))
        return 3;
    const QByteArray bytes = script.readAll();
    QFile copy(received.filePath("Net_Flasher.xml"));
    if (!copy.open(QIODevice::WriteOnly) || copy.write(bytes) != bytes.size())
        return 4;
    copy.close();

    QFile list(received.filePath("files.txt"));
    if (!list.open(QIODevice::WriteOnly))
        return 5;
    QTextStream out(&list);
    QXmlStreamReader xml(bytes);
    int index = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != QLatin1String("Ope_FileName"))
            continue;
        const QString path = xml.readElementText();
        const QString name = QStringLiteral("%1_%2").arg(index++).arg(QFileInfo(path).fileName());
        if (QFile::copy(path, received.filePath(name)))
            out << name << '\t' << path << '\n';
        else
            out << "MISSING" << '\t' << path << '\n';
    }
    return xml.hasError() ? 6 : 0;
}
