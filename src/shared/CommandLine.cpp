#include "shared/CommandLine.h"

#include "shared/ProgramLanguage.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

namespace {

constexpr int UsageError = 2;

// Qt's own options, read by QApplication once the command line has been accepted, each with
// whether it takes a value.
const std::pair<const char*, bool> ToolkitOptions[] = {
    { "platform", true },
    { "platformpluginpath", true },
    { "platformtheme", true },
    { "plugin", true },
    { "qwindowgeometry", true },
    { "qwindowicon", true },
    { "qwindowtitle", true },
    { "session", true },
    { "display", true },
    { "geometry", true },
    { "style", true },
    { "stylesheet", true },
    { "qmljsdebugger", true },
    { "reverse", false },
    { "widgetcount", false },
};

QString versionText()
{
    return QStringLiteral("Twinflip %1.%2.%3\n")
        .arg(TWINFLIP_VERSION_MAJOR)
        .arg(TWINFLIP_VERSION_MINOR)
        .arg(TWINFLIP_VERSION_PATCH);
}

void describe(QCommandLineParser& parser)
{
    parser.setApplicationDescription(
        QCoreApplication::translate("CommandLine", "Twinflip, a memory card game for two players, persons or the computer.\n"
                                                   "Started without arguments, it opens the game window."));
    // Qt's own options are single-dash words ("-platform"), so no option is a bundle of letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(QCommandLineOption({ "h", "help" }, QCoreApplication::translate("CommandLine", "Show this help and end.")));
    parser.addOption(QCommandLineOption({ "v", "version" }, QCoreApplication::translate("CommandLine", "Show the version and end.")));
    for (const auto& [name, takesValue] : ToolkitOptions) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), takesValue ? "value" : QString());
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

enum class Request { StartGame, Help, Version, Refused };

// Parsing needs no application object; only the usage text does.
Request decide(QCommandLineParser& parser, const QStringList& arguments, QString* problem)
{
    describe(parser);
    if (!parser.parse(arguments)) {
        *problem = parser.errorText();
        return Request::Refused;
    }
    if (!parser.positionalArguments().isEmpty()) {
        *problem = QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.")
                       .arg(parser.positionalArguments().first());
        return Request::Refused;
    }
    if (parser.isSet(QStringLiteral("help")))
        return Request::Help;
    if (parser.isSet(QStringLiteral("version")))
        return Request::Version;
    return Request::StartGame;
}

CommandLineOutcome outcomeOf(Request request, const QString& problem, const QCommandLineParser& parser)
{
    switch (request) {
    case Request::Help:
        return { false, 0, parser.helpText(), {} };
    case Request::Version:
        return { false, 0, versionText(), {} };
    case Request::Refused:
        return { false, UsageError, {},
            QStringLiteral("twinflip: %1\n\n%2").arg(problem, parser.helpText()) };
    default:
        return {};
    }
}

QStringList argumentsOf(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

} // namespace

CommandLineOutcome readCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    QString problem;
    const Request request = decide(parser, arguments, &problem);
    return outcomeOf(request, problem, parser);
}

std::optional<int> handleCommandLine(int argc, char** argv)
{
    const QStringList arguments = argumentsOf(argc, argv);
    {
        QCommandLineParser parser;
        QString problem;
        if (decide(parser, arguments, &problem) == Request::StartGame)
            return std::nullopt;
    }
    // The usage text takes the program's name from a core application, which needs no display,
    // and its words from the translations the application holds; so the line is read again once
    // it is there. It is given the name alone: the arguments stay for nobody else, as the program
    // ends here.
    int programNameOnly = 1;
    QCoreApplication core(programNameOnly, argv);
    ProgramLanguage::install(core);
    QCommandLineParser parser;
    QString problem;
    const Request request = decide(parser, arguments, &problem);
    const CommandLineOutcome outcome = outcomeOf(request, problem, parser);
    std::fputs(qPrintable(outcome.standardOutput), stdout);
    std::fputs(qPrintable(outcome.standardError), stderr);
    return outcome.exitCode;
}

QString toolkitOptionValue(int argc, char** argv, const QString& name)
{
    QCommandLineParser parser;
    QString problem;
    decide(parser, argumentsOf(argc, argv), &problem);
    return parser.value(name);
}
