#include "CheckWindowDesign.h"

#include "platform/InternetTransfer.h"
#include "platform/WebBrowser.h"

namespace checks {

samples::FormDescription makeCheckWindowDescription(const CheckWindowDesign &design)
{
    samples::FormDescription description;
    description.name = design.name;
    description.role = samples::DesignRole::CheckWindow;
    description.caption = design.caption;
    description.clientWidth = 9165;
    description.clientHeight = 5895;

    samples::ControlRecord command1;
    command1.name = "Command1";
    command1.kind = "CommandButton";
    command1.caption = "Tikrinti";
    command1.place = kCommand1Place;

    samples::ControlRecord text1;
    text1.name = "Text1";
    text1.kind = "TextBox";
    text1.text = design.initialText;
    text1.place = kText1Place;

    description.controls = {command1, text1, design.resultArea};
    if (design.holdsInternetTransfer) {
        samples::ControlRecord inet1;
        inet1.name = "Inet1";
        inet1.kind = platform::InternetTransfer::kClassId;
        description.controls.push_back(inet1);
    }
    return description;
}

samples::ControlRecord resultTextBox(samples::Place place)
{
    samples::ControlRecord text2;
    text2.name = "Text2";
    text2.kind = "TextBox";
    text2.multiLine = true;
    text2.scrollBars = 0;
    text2.place = place;
    return text2;
}

samples::ControlRecord resultBrowser(samples::Place place)
{
    samples::ControlRecord browser;
    browser.name = "WebBrowser1";
    browser.kind = platform::WebBrowser::kClassId;
    browser.place = place;
    return browser;
}

} // namespace checks
