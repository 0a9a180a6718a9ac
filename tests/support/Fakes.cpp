/*
 * Answers the fake dialogs' questions from their scripts, with one fallback policy once a script
 * is used up. The constructor points each Services slot at the matching fake member.
 */
#include "support/Fakes.h"

#include <QtGlobal>

bool FakeDialogs::questionYesNo(QWidget*, const QString& text)
{
    shown.append({ Kind::Question, text, {}, {}, {} });
    // An empty script goes to the fallback, and only Yes counts as true, so a Cancel fallback
    // reads as No.
    if (yesNoAnswers.empty())
        return unscripted(text) == Answer::Yes;
    const bool a = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return a;
}

Dialogs::Answer FakeDialogs::questionYesNoCancel(QWidget*, const QString& text)
{
    shown.append({ Kind::QuestionCancel, text, {}, {}, {} });
    if (yncAnswers.empty())
        return unscripted(text);
    const Answer a = yncAnswers.front();
    yncAnswers.pop_front();
    return a;
}

Dialogs::Answer FakeDialogs::unscripted(const QString& text) const
{
    // A set unscriptedAnswer wins. Otherwise an unset reporter stops the program, and a set one is
    // told and the question gets Cancel.
    if (unscriptedAnswer)
        return *unscriptedAnswer;
    if (!reportUnscripted)
        qFatal("unscripted question: %s", qPrintable(text));
    reportUnscripted(text);
    return Answer::Cancel;
}

FakeServices::FakeServices()
{
    // These are pointers into this object, so services is valid only while it lives.
    services.dialogs = &dialogs;
    services.launcher = &launcher;
    services.clock = &clock;
    services.urls = &urls;
    services.http = &http;
    services.icmp = &icmp;
}
