/*
 * Hands each web-view class to AddBuiltView as a template argument, the two pages with one
 * registry and the popup with the other.
 */
#include "services/webview/webview_screens.h"

#include "app/views/page_templates.h"
#include "services/webview/ui_page_webview.h"
#include "services/webview/ui_page_webview_writer_regist.h"
#include "services/webview/ui_popup_webview.h"

void RegisterWebviewScreens(platform::TemplateRegistry& pages, platform::TemplateRegistry& embedded) {
  AddBuiltView<UI::UI_Page_Webview>(pages);
  AddBuiltView<UI::UI_Page_Webview_WriterRegist>(pages);
  AddBuiltView<UI::UI_Popup_Webview>(embedded);
}
