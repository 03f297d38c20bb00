#pragma once
// Reads a movie described as XML, the form the movie files of a data root take for the stand-in:
//
//   <movie width="1920" height="1080">
//     <clip path="LoginPanel"/>
//     <member path="stage.stageWidth" number="1920"/>        number | bool | string | wstring
//     <function clip="LoginPanel" name="GetWindowWidth"><returns number="1280"/></function>
//     <function clip="Input" name="Toggle"><returns bool="true"/><returns bool="false"/></function>   in turn
//     <function clip="LoginPanel" name="Broken" fails="true"/>
//     <function clip="InGamePanel" name="UILoad" childName="1" childExtension="0" childLoadError="onSWFLoadError"/>
//     <function clip="InGamePanel" name="UIUnLoad" unloadChildName="0"/>
//     <function clip="Popup" name="SetVisible"><sets member="Popup.visible" arg="0"/></function>   a member set to
//                                                             the function's argument 0
//     <function clip="Btn" name="click"><calls method="onClick"><arg clip="Btn"/><arg number="1"/></calls></function>
//     <function clip="Tabs" name="Select">                    a call that hands on the function's argument 1
//       <calls method="onSelected"><arg fromArg="1"/></calls>
//     </function>
//     <function clip="Fade" name="Play">                      a call that depends on the function's arguments:
//       <calls method="onStarted" ifArg="0" equals="0"/>      made when argument 0 equals 0 (a number, true or
//       <calls method="onEnded" otherwise="true"/>            false, else a text); "otherwise" when no
//     </function>                                             conditional call of the function was made
//     <onLoad method="onLoadLoginScene"><arg clip="LoginPanel"/></onLoad>
//     <callback method="onClickClose"/>                       a call the movie makes when its user acts
//     <symbol name="Row"><clip path="label"/></symbol>
//     <hitArea x="0" y="0" width="1920" height="1080"/>
//     <image name="test_video"/>                              an exported image the program can replace
//   </movie>
#include <string>
#include <string_view>

#include "Platform/UIRuntime/ScaleformMovieScript.h"

// False (with the reason in `error`) when the text is no movie description: not XML, no <movie>, an element
// that a description does not have, or a function, call or load call without its name.
bool ReadMovieScriptXml(std::string_view text, ScaleformMovieScript& script, std::string& error);
