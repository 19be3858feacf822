<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AL_FaceRec_Widget</name>
    <message>
        <source>Face recognition</source>
        <translation>人脸识别</translation>
    </message>
</context>
<context>
    <name>AL_HighParabola_Widget</name>
    <message>
        <source>High altitude parabola</source>
        <translation>高空抛物</translation>
    </message>
</context>
<context>
    <name>AL_HumanDetRegionCross_Widget</name>
    <message>
        <source>Humanoid detection</source>
        <translation>人形检测</translation>
    </message>
</context>
<context>
    <name>AL_HumanDetection_Widget</name>
    <message>
        <source>Humanoid detection</source>
        <translation>人形检测</translation>
    </message>
</context>
<context>
    <name>AL_HumanoidAlarm_Widget</name>
    <message>
        <source>Humanoid detection</source>
        <translation>人形检测</translation>
    </message>
</context>
<context>
    <name>AL_IOInput_Widget</name>
    <message>
        <source>IO Input Alarm</source>
        <translation>IO输入告警</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Port 1</source>
        <translation>端口1</translation>
    </message>
    <message>
        <source>Normally Closed</source>
        <translation>常闭</translation>
    </message>
    <message>
        <source>Normally Open</source>
        <translation>常开</translation>
    </message>
    <message>
        <source>Input Alarm</source>
        <translation>输入告警</translation>
    </message>
    <message>
        <source>Alarm Input Port</source>
        <translation>告警输入端口</translation>
    </message>
    <message>
        <source>Trigger Type</source>
        <translation>触发类型</translation>
    </message>
    <message>
        <source>Alarm Input Time</source>
        <translation>告警输入时间</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>时段</translation>
    </message>
    <message>
        <source>From</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>To</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>告警输出</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高电平</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低电平</translation>
    </message>
    <message>
        <source>Alarm Output Port</source>
        <translation>告警输出端口</translation>
    </message>
    <message>
        <source>Alarm Output Type</source>
        <translation>告警输出类型</translation>
    </message>
    <message>
        <source>Alarm Duration(0-60)</source>
        <translation>告警持续时间(0-60)</translation>
    </message>
    <message>
        <source>Second(s)</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Time entry must not exceed 24</source>
        <translation>时段条目不能超过24个</translation>
    </message>
    <message>
        <source>Add failure, please confirm whether the time conflicts!</source>
        <translation>添加失败,请确认时间是否冲突!</translation>
    </message>
    <message>
        <source>Please select a period of time</source>
        <translation>请选择一个时段</translation>
    </message>
</context>
<context>
    <name>AL_ItemWidgetFactory</name>
    <message>
        <source>low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>low+</source>
        <translation>中低</translation>
    </message>
    <message>
        <source>standard</source>
        <translation>中</translation>
    </message>
    <message>
        <source>standard+</source>
        <translation>中高</translation>
    </message>
    <message>
        <source>high</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>灵敏度</translation>
    </message>
    <message>
        <source>All day arming</source>
        <translation>全天设防</translation>
    </message>
    <message>
        <source>Night arming</source>
        <translation>夜间设防</translation>
    </message>
    <message>
        <source>Custom arming</source>
        <translation>自定义设防</translation>
    </message>
    <message>
        <source>Forbidden</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>ReDrawLine</source>
        <translation>重新画线</translation>
    </message>
    <message>
        <source>Face recognition</source>
        <translation>人脸识别</translation>
    </message>
    <message>
        <source>LightAlarm</source>
        <translation>灯光告警</translation>
    </message>
    <message>
        <source>AudioAlarm</source>
        <translation>声音告警</translation>
    </message>
    <message>
        <source>AlarmDuration</source>
        <translation>告警时长</translation>
    </message>
    <message>
        <source>Time slot</source>
        <translation>时间段</translation>
    </message>
    <message>
        <source>Face recognition period</source>
        <translation>人脸识别时段</translation>
    </message>
    <message>
        <source>Light alarm period</source>
        <translation>灯光告警时段</translation>
    </message>
    <message>
        <source>Audible alarm period</source>
        <translation>声音告警时段</translation>
    </message>
    <message>
        <source>DrawLine Region</source>
        <translation>画线区域</translation>
    </message>
    <message>
        <source>ShowIdentifyBox</source>
        <translation>显示识别框</translation>
    </message>
    <message>
        <source>ShowWarningLine</source>
        <translation>显示警戒线</translation>
    </message>
    <message>
        <source>License Plate Recognition</source>
        <translation>车牌识别</translation>
    </message>
    <message>
        <source>Detection mode</source>
        <translation>检测模式</translation>
    </message>
    <message>
        <source>Real-time mode</source>
        <translation>实时模式</translation>
    </message>
    <message>
        <source>Coil mode</source>
        <translation>线圈模式</translation>
    </message>
    <message>
        <source>Strong light suppression</source>
        <translation>强光抑制</translation>
    </message>
    <message>
        <source>License plate recognition period</source>
        <translation>车牌识别时段</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>人形</translation>
    </message>
    <message>
        <source>Light Alarm Duration</source>
        <translation>灯光告警时长</translation>
    </message>
    <message>
        <source>LightAlarmArmingMode</source>
        <translation>灯光告警设防模式</translation>
    </message>
    <message>
        <source>AudioAlarmTimes</source>
        <translation>声音告警次数</translation>
    </message>
    <message>
        <source>AudioAlarmArmingMode</source>
        <translation>声音告警设防模式</translation>
    </message>
    <message>
        <source>humanoid alarm</source>
        <translation>人形告警</translation>
    </message>
    <message>
        <source>AlarmPushArmingMode</source>
        <translation>告警推送设防模式</translation>
    </message>
    <message>
        <source>RedBlueLightAlarmArmingMode</source>
        <translation>红蓝灯告警设防模式</translation>
    </message>
    <message>
        <source>TrackAlarmArmingMode</source>
        <translation>跟踪告警设防模式</translation>
    </message>
    <message>
        <source>humanoid track</source>
        <translation>人形跟踪</translation>
    </message>
    <message>
        <source>humanoid trace</source>
        <translation>人形追踪</translation>
    </message>
    <message>
        <source>alarm push</source>
        <translation>告警推送</translation>
    </message>
    <message>
        <source>red and blue lights alarm</source>
        <translation>红蓝灯告警</translation>
    </message>
    <message>
        <source>forbidden</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Alarm push peroid</source>
        <translation>告警推送时段</translation>
    </message>
    <message>
        <source>IO alarm period</source>
        <translation>IO告警时段</translation>
    </message>
    <message>
        <source>Track alram period</source>
        <translation>跟踪告警时段</translation>
    </message>
    <message>
        <source>High altitude parabola</source>
        <translation>高空抛物</translation>
    </message>
    <message>
        <source>ShowTrackLine</source>
        <translation>显示轨迹线</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>区域入侵</translation>
    </message>
    <message>
        <source>CrossBroundary</source>
        <translation>越界</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Bothway</source>
        <translation>双向</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>进入</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>离开</translation>
    </message>
    <message>
        <source>One way</source>
        <translation>单向</translation>
    </message>
    <message>
        <source>AlarmTime</source>
        <translation>告警时间</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
</context>
<context>
    <name>AL_LicensePlate_Widget</name>
    <message>
        <source>License Plate Recognition</source>
        <translation>车牌识别</translation>
    </message>
</context>
<context>
    <name>AL_MoveDetect_Widget</name>
    <message>
        <source>Motion Alarm</source>
        <translation>移动侦测告警</translation>
    </message>
    <message>
        <source>Sensitivity(1-100)</source>
        <translation>灵敏度(1-100)</translation>
    </message>
    <message>
        <source>Alarm Threshold(1-100)</source>
        <translation>告警阈值(1-100)</translation>
    </message>
    <message>
        <source>Block Count</source>
        <translation>区块数</translation>
    </message>
    <message>
        <source>Enable Night Time</source>
        <translation>启用夜间时段</translation>
    </message>
    <message>
        <source>Night Start Time</source>
        <translation>夜间开始时间</translation>
    </message>
    <message>
        <source>Night End Time</source>
        <translation>夜间结束时间</translation>
    </message>
    <message>
        <source>Night Sensitivity(1-100) </source>
        <translation>夜间灵敏度(1-100) </translation>
    </message>
    <message>
        <source>Night Alarm Threshold(1-100)</source>
        <translation>夜间告警阈值(1-100)</translation>
    </message>
    <message>
        <source>Motion Detection Alarm Schedule</source>
        <translation>移动侦测设防时间</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>时段</translation>
    </message>
    <message>
        <source>From</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>To</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>告警输出</translation>
    </message>
    <message>
        <source>Alarm Output Port</source>
        <translation>告警输出端口</translation>
    </message>
    <message>
        <source>Alarm Output Type</source>
        <translation>告警输出类型</translation>
    </message>
    <message>
        <source>Alarm Duration(0-60)</source>
        <translation>告警持续时间(0-60)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Add failed, please confirm if the time conflicts!</source>
        <translation>添加失败,请确认时间是否冲突!</translation>
    </message>
    <message>
        <source>No more than 24 time slots!</source>
        <translation>时段条目不能超过24个</translation>
    </message>
    <message>
        <source>please input Sensitivity value!</source>
        <translation>请输入灵敏度值！</translation>
    </message>
    <message>
        <source>please input Threshold value!</source>
        <translation>请输入阈值！</translation>
    </message>
    <message>
        <source>please input night sensitivity value!</source>
        <translation>请输入夜间灵敏度值！</translation>
    </message>
    <message>
        <source>please input night threshold value!</source>
        <translation>请输入夜间阈值！</translation>
    </message>
    <message>
        <source>please input ouput duration value!</source>
        <translation>请输入输出持续时间！</translation>
    </message>
</context>
<context>
    <name>AL_VehicleDetRegionCoss_Widget</name>
    <message>
        <source>Vehicle detection</source>
        <translation>车辆检测</translation>
    </message>
</context>
<context>
    <name>AboutWidget</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Pavolen</source>
        <translation>Pavolen</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>1.0.0.1</source>
        <translation>1.0.0.1</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>时间：</translation>
    </message>
    <message>
        <source>2021-06-02</source>
        <translation>2021-06-02</translation>
    </message>
    <message>
        <source>64bit</source>
        <translation>64位</translation>
    </message>
</context>
<context>
    <name>AddChannelDevDlg</name>
    <message>
        <source>Designated DeviceLogin Settings</source>
        <translation>指定设备登录设置</translation>
    </message>
    <message>
        <source>The device has already existed</source>
        <translation>该设备已存在</translation>
    </message>
    <message>
        <source>AddChannelDevDlg</source>
        <translation>指定设备登录设置</translation>
    </message>
</context>
<context>
    <name>AddClientDevDlg</name>
    <message>
        <source>AddClientDevDlg</source>
        <translation>添加设备</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>添加设备</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Video Port</source>
        <translation>视频端口</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>Channel Type</source>
        <translation>通道类型</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>分组</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Single Channel</source>
        <translation>单通道</translation>
    </message>
    <message>
        <source>Dual channel</source>
        <translation>双通道</translation>
    </message>
    <message>
        <source>The Device information is incomplete, please confirm</source>
        <translation>设备信息不完整，请确认</translation>
    </message>
    <message>
        <source>Input is not legal</source>
        <translation>输入不合法</translation>
    </message>
    <message>
        <source>The device name is too long (at most %1 bytes)</source>
        <translation>设备名称过长(最多%1字节)</translation>
    </message>
    <message>
        <source>Add device failure</source>
        <translation>添加设备失败</translation>
    </message>
    <message>
        <source>The device has been added!</source>
        <translation>该设备已添加！</translation>
    </message>
</context>
<context>
    <name>AddPresetDlg</name>
    <message>
        <source>Form</source>
        <translation>添加预置点</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Add Preset Point</source>
        <translation>添加预置点</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Preset Point</source>
        <translation>预置点</translation>
    </message>
    <message>
        <source>The Preset point can not be empty</source>
        <translation>预置点不能为空</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Whether to overwrite the previous preset point position</source>
        <translation>是否覆盖原有预置点位置</translation>
    </message>
    <message>
        <source>Preset point:%1</source>
        <translation>预置点：%1</translation>
    </message>
</context>
<context>
    <name>AddstrategyDlg</name>
    <message>
        <source>Dialog</source>
        <translation>添加策略</translation>
    </message>
    <message>
        <source>Add strategy</source>
        <translation>添加策略</translation>
    </message>
    <message>
        <source>Strategy Name</source>
        <translation>策略名称</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>AlarmRecordPage</name>
    <message>
        <source>IO Alarm Record</source>
        <translation>IO告警录像</translation>
    </message>
    <message>
        <source>Second(s)</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Motion Alarm Record</source>
        <translation>移动侦测告警录像</translation>
    </message>
    <message>
        <source>Broken Network Record</source>
        <translation>断网录像</translation>
    </message>
    <message>
        <source>Second,0 means that the network automatically stops when it recovers</source>
        <translation>秒，0表示网络恢复后自动停止</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Video Format</source>
        <translation>视频格式</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>媒体类型</translation>
    </message>
    <message>
        <source>Precapture Time(1-5)</source>
        <translation>预录时长(1-5)</translation>
    </message>
    <message>
        <source>Record Time(10-600)</source>
        <translation>录像时长(10-600)</translation>
    </message>
    <message>
        <source>Upload To FTP</source>
        <translation>上传到FTP</translation>
    </message>
    <message>
        <source>Send To Email</source>
        <translation>发送到邮箱</translation>
    </message>
</context>
<context>
    <name>AlarmSnapPage</name>
    <message>
        <source>Motion Alarm Snap</source>
        <translation>移动侦测告警抓拍</translation>
    </message>
    <message>
        <source>Capture Time(1-60)</source>
        <translation>抓拍时长(1-60)</translation>
    </message>
    <message>
        <source>Second(s)</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>IO Alarm Snap</source>
        <translation>IO告警抓拍</translation>
    </message>
    <message>
        <source>Broken Network Snap</source>
        <translation>断网抓拍</translation>
    </message>
    <message>
        <source>Capture Time(0-60)</source>
        <translation>抓拍时长(0-60)</translation>
    </message>
    <message>
        <source>Second,0 means that the network automatically stops when it recovers</source>
        <translation>秒，0表示网络恢复后自动停止</translation>
    </message>
    <message>
        <source>Precapture Time(1-5)</source>
        <translation>预拍时长(1-5)</translation>
    </message>
    <message>
        <source>Upload To FTP</source>
        <translation>上传到FTP</translation>
    </message>
    <message>
        <source>Send To Email</source>
        <translation>发送到邮箱</translation>
    </message>
</context>
<context>
    <name>AlarmSoundSettingWidget</name>
    <message>
        <source>This feature does not support the current language</source>
        <translation>此功能不支持当前语言</translation>
    </message>
    <message>
        <source>Alarm sound</source>
        <translation>告警声音</translation>
    </message>
    <message>
        <source>Warning area, please leave quickly</source>
        <translation>警戒区域，请迅速离开</translation>
    </message>
    <message>
        <source>The area is dangerous, please do not approach</source>
        <translation>危险区域，请勿靠近</translation>
    </message>
    <message>
        <source>Hello, welcome</source>
        <translation>您好，欢迎光临</translation>
    </message>
    <message>
        <source>Private area, no entry</source>
        <translation>私人区域，禁止入内</translation>
    </message>
    <message>
        <source>The water is dangerous, pay attention to safety</source>
        <translation>水深危险，注意安全</translation>
    </message>
    <message>
        <source>Dangerous at height, please do not climb</source>
        <translation>高处危险，请勿攀爬</translation>
    </message>
    <message>
        <source>Valuable items, please do not touch</source>
        <translation>贵重物品，请勿触摸</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Please enter the alarm text, up to 25 characters</source>
        <translation>请输入告警文字，最多25个字符</translation>
    </message>
    <message>
        <source>Please enter the alarm text, up to 50 characters</source>
        <translation>请输入告警文字，最多50个字符</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>男声</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>女声</translation>
    </message>
    <message>
        <source>Audition</source>
        <translation>试听</translation>
    </message>
    <message>
        <source>Update audio files</source>
        <translation>更新音频文件</translation>
    </message>
    <message>
        <source>Online text to speech is off: its service is not set up in the settings.</source>
        <translation>在线语音合成已关闭：设置中未配置其服务。</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>开始录音</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>停止录音</translation>
    </message>
    <message>
        <source>Recording audition</source>
        <translation>录音试听</translation>
    </message>
    <message>
        <source>Please check whether the microphone can be used normally before recording</source>
        <translation>录音前请检查麦克风能否正常使用</translation>
    </message>
    <message>
        <source>Text to speech</source>
        <translation>文字转语音</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>录音</translation>
    </message>
    <message>
        <source>No network connection, local text-to-speech engine is used, male and female voices cannot be selected</source>
        <translation>无网络连接，使用本地语音合成引擎，不能选择男声或女声</translation>
    </message>
    <message>
        <source>No TTS engine available, please connect to the Internet</source>
        <translation>没有可用的语音合成引擎，请连接网络</translation>
    </message>
    <message>
        <source>Speech synthesis failed, please check the network</source>
        <translation>语音合成失败，请检查网络</translation>
    </message>
    <message>
        <source>Local speech synthesis failed</source>
        <translation>本地语音合成失败</translation>
    </message>
    <message>
        <source>Please enter the alarm text, no more than 25 characters</source>
        <translation>请输入告警文字，不超过25个字符</translation>
    </message>
    <message>
        <source>The local file is missing, there is no text-to-speech engine available, please connect to the network</source>
        <translation>本地文件缺失，没有可用的语音合成引擎，请连接网络</translation>
    </message>
    <message>
        <source>No network connection, use local text-to-speech engine, please choose female voice</source>
        <translation>无网络连接，使用本地语音合成引擎，请选择女声</translation>
    </message>
    <message>
        <source>No network connection, use local text-to-speech engine</source>
        <translation>无网络连接，使用本地语音合成引擎</translation>
    </message>
    <message>
        <source>Audio file update failed</source>
        <translation>音频文件更新失败</translation>
    </message>
    <message>
        <source>Audio file update successfully</source>
        <translation>音频文件更新成功</translation>
    </message>
    <message>
        <source>The microphone cannot be used</source>
        <translation>麦克风无法使用</translation>
    </message>
    <message>
        <source>Maximum recording time is 8 seconds</source>
        <translation>最长录音时间为8秒</translation>
    </message>
    <message>
        <source>%1`%2``</source>
        <translation>%1`%2``</translation>
    </message>
    <message>
        <source>Please record first</source>
        <translation>请先录音</translation>
    </message>
    <message>
        <source>No audio output device can play the sound</source>
        <translation>没有可以播放声音的音频输出设备</translation>
    </message>
</context>
<context>
    <name>BatchOperationDlg</name>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>File(*.xml)</source>
        <translation>文件(*.xml)</translation>
    </message>
    <message>
        <source>File(*.tgz)</source>
        <translation>文件(*.tgz)</translation>
    </message>
    <message>
        <source>Please select the config file!</source>
        <translation>请选择配置文件！</translation>
    </message>
    <message>
        <source>Upload config file failed</source>
        <translation>上传配置文件失败</translation>
    </message>
    <message>
        <source>Config file upload...</source>
        <translation>正在上传配置文件...</translation>
    </message>
    <message>
        <source>Please select the device for this operation</source>
        <translation>请选择要操作的设备</translation>
    </message>
    <message>
        <source>Disable selection of hard disk root directory</source>
        <translation>不能选择硬盘根目录</translation>
    </message>
    <message>
        <source>Please select save path!</source>
        <translation>请选择保存路径！</translation>
    </message>
    <message>
        <source>Download config file failed</source>
        <translation>下载配置文件失败</translation>
    </message>
    <message>
        <source>Config file download...</source>
        <translation>正在下载配置文件...</translation>
    </message>
    <message>
        <source>Device restart failed</source>
        <translation>设备重启失败</translation>
    </message>
    <message>
        <source>Device restart...</source>
        <translation>设备正在重启...</translation>
    </message>
    <message>
        <source>Device reset failed</source>
        <translation>设备恢复出厂设置失败</translation>
    </message>
    <message>
        <source>Device reset..</source>
        <translation>设备正在恢复出厂设置..</translation>
    </message>
    <message>
        <source>Successful synchronization time</source>
        <translation>同步时间成功</translation>
    </message>
    <message>
        <source>Synchronization system time failed</source>
        <translation>同步系统时间失败</translation>
    </message>
    <message>
        <source>Upload finish</source>
        <translation>上传完成</translation>
    </message>
    <message>
        <source>Upload failed</source>
        <translation>上传失败</translation>
    </message>
    <message>
        <source>Download finish</source>
        <translation>下载完成</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>下载失败</translation>
    </message>
    <message>
        <source>Config file upload success</source>
        <translation>配置文件上传成功</translation>
    </message>
    <message>
        <source>Config file upload failed</source>
        <translation>配置文件上传失败</translation>
    </message>
    <message>
        <source>Batch Operation</source>
        <translation>批量操作</translation>
    </message>
    <message>
        <source>Device Upgrade</source>
        <translation>设备升级</translation>
    </message>
    <message>
        <source>Upgrade File</source>
        <translation>升级文件</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>File Upgrade</source>
        <translation>文件升级</translation>
    </message>
    <message>
        <source>Upgrade Catalog</source>
        <translation>升级目录</translation>
    </message>
    <message>
        <source>Batch Upgrade</source>
        <translation>批量升级</translation>
    </message>
    <message>
        <source>File Upload And Download</source>
        <translation>文件上传和下载</translation>
    </message>
    <message>
        <source>Lock parameter</source>
        <translation>锁定参数</translation>
    </message>
    <message>
        <source>Uplode File</source>
        <translation>上传文件</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>Downlode File</source>
        <translation>下载文件</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Restart and recovery</source>
        <translation>重启和恢复</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>恢复出厂设置</translation>
    </message>
    <message>
        <source>Synchronization system time</source>
        <translation>同步系统时间</translation>
    </message>
    <message>
        <source>The upgrade takes about 3 minutes.Do not power off during the process.After loading is successful</source>
        <translation>升级约需3分钟，升级过程中请勿断电。加载成功后</translation>
    </message>
    <message>
        <source>check whether the device version is updated</source>
        <translation>请检查设备版本是否已更新</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Configuration file</source>
        <translation>配置文件</translation>
    </message>
    <message>
        <source>Configuring compressed files</source>
        <translation>配置压缩文件</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>File System Version</source>
        <translation>文件系统版本</translation>
    </message>
    <message>
        <source>Connect State</source>
        <translation>连接状态</translation>
    </message>
    <message>
        <source>NVR</source>
        <translation>NVR</translation>
    </message>
    <message>
        <source>IPC</source>
        <translation>IPC</translation>
    </message>
    <message>
        <source>connection succeed</source>
        <translation>连接成功</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>连接失败</translation>
    </message>
    <message>
        <source>Upgrading...</source>
        <translation>正在升级...</translation>
    </message>
    <message>
        <source>Firmware Uploading...</source>
        <translation>正在上传固件...</translation>
    </message>
    <message>
        <source>File(*.bin);;File(*.gz);;All Files(*.*)</source>
        <translation>文件(*.bin);;文件(*.gz);;所有文件(*.*)</translation>
    </message>
    <message>
        <source>Please select file to be upgraded!</source>
        <translation>请选择要升级的文件！</translation>
    </message>
    <message>
        <source>Upgrade file match failed(%1), Stop upgrad</source>
        <translation>升级文件匹配失败(%1)，停止升级</translation>
    </message>
    <message>
        <source>This directory does not upgrade firmware, please confirm</source>
        <translation>该目录下没有升级固件，请确认</translation>
    </message>
    <message>
        <source>NVR does not support batch upgrades</source>
        <translation>NVR不支持批量升级</translation>
    </message>
    <message>
        <source>Failure to match firmware files with devices</source>
        <translation>固件文件与设备匹配失败</translation>
    </message>
    <message>
        <source>Firmware Uploading</source>
        <translation>正在上传固件</translation>
    </message>
    <message>
        <source>Upload failed!</source>
        <translation>上传失败！</translation>
    </message>
    <message>
        <source>Checking file</source>
        <translation>正在校验文件</translation>
    </message>
    <message>
        <source>Checking file timeout, upgrade failed</source>
        <translation>校验文件超时，升级失败</translation>
    </message>
    <message>
        <source>Rebooting devices......</source>
        <translation>正在重启设备......</translation>
    </message>
    <message>
        <source>The file can not upgrade</source>
        <translation>该文件不能用于升级</translation>
    </message>
    <message>
        <source>Pavolen</source>
        <translation>Pavolen</translation>
    </message>
    <message>
        <source>The configuration file belongs to the device %1. Upload it to %2 as well?</source>
        <translation>该配置文件属于设备%1。是否也上传到%2？</translation>
    </message>
    <message>
        <source>BatchOperationDlg</source>
        <translation>批量操作</translation>
    </message>
    <message>
        <source>The device refused to restart</source>
        <translation>设备拒绝重启</translation>
    </message>
    <message>
        <source>The device refused to reset</source>
        <translation>设备拒绝恢复出厂设置</translation>
    </message>
    <message>
        <source>Upgrade succeed</source>
        <translation>升级成功</translation>
    </message>
    <message>
        <source>Upgrade succeed, version %1</source>
        <translation>升级成功，版本 %1</translation>
    </message>
    <message>
        <source>Device restart timeout, restart failed</source>
        <translation>设备重启超时，重启失败</translation>
    </message>
    <message>
        <source>Device offline, upgrade failed</source>
        <translation>设备离线，升级失败</translation>
    </message>
    <message>
        <source>The ticked devices are offline</source>
        <translation>所选设备均已离线</translation>
    </message>
</context>
<context>
    <name>CAutoModifyIPDlg</name>
    <message>
        <source>CAutoModifyIPDlg</source>
        <translation>修改IP</translation>
    </message>
    <message>
        <source>Modifying device&apos;s IP</source>
        <translation>正在修改设备IP</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>总数</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Looking for free addresses: %1 of at most %2 probed, %3 of at most %4 s</source>
        <translation>正在查找空闲地址：已探测 %1 个（最多 %2 个），已用 %3 秒（最多 %4 秒）</translation>
    </message>
    <message>
        <source>No free address was found.</source>
        <translation>未找到空闲地址。</translation>
    </message>
    <message>
        <source>Free addresses were found for %1 of %2 devices.</source>
        <translation>仅为 %2 台设备中的 %1 台找到了空闲地址。</translation>
    </message>
    <message>
        <source>The search stopped after %1 addresses and %2 s.</source>
        <translation>搜索在探测 %1 个地址、用时 %2 秒后停止。</translation>
    </message>
    <message>
        <source>The addresses could not be probed.</source>
        <translation>无法探测这些地址。</translation>
    </message>
    <message>
        <source>Every other address of the computer&apos;s networks answers.</source>
        <translation>本机网络中的其余地址均已被占用。</translation>
    </message>
</context>
<context>
    <name>CCountDownDlg</name>
    <message>
        <source>CCountDownDlg</source>
        <translation>请稍候</translation>
    </message>
    <message>
        <source>Searching devices, please wait.....</source>
        <translation>正在搜索设备，请稍候.....</translation>
    </message>
</context>
<context>
    <name>CDeviceManagement</name>
    <message>
        <source>CDeviceManagement</source>
        <translation>设备管理</translation>
    </message>
</context>
<context>
    <name>CNVRConfig</name>
    <message>
        <source>Remote Config</source>
        <translation>远程配置</translation>
    </message>
    <message>
        <source>System Config</source>
        <translation>系统配置</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Peripherals</source>
        <translation>外设</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Stream Config</source>
        <translation>码流配置</translation>
    </message>
    <message>
        <source>Preview Config</source>
        <translation>预览配置</translation>
    </message>
    <message>
        <source>Network Config</source>
        <translation>网络配置</translation>
    </message>
    <message>
        <source>Record Config</source>
        <translation>录像配置</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Maintain</source>
        <translation>维护</translation>
    </message>
    <message>
        <source>Disk Browse</source>
        <translation>磁盘浏览</translation>
    </message>
    <message>
        <source>GB28181</source>
        <translation>GB28181</translation>
    </message>
</context>
<context>
    <name>CSysBasicConfig</name>
    <message>
        <source>【Restart to take effect】</source>
        <translation>【重启后生效】</translation>
    </message>
    <message>
        <source>【Replay takes effect】</source>
        <translation>【重新播放后生效】</translation>
    </message>
    <message>
        <source>System Language</source>
        <translation>系统语言</translation>
    </message>
    <message>
        <source>Video Output</source>
        <translation>视频输出</translation>
    </message>
    <message>
        <source>OpenGL GPU Render</source>
        <translation>OpenGL GPU渲染</translation>
    </message>
    <message>
        <source>Direct3D9 GPU Render</source>
        <translation>Direct3D9 GPU渲染</translation>
    </message>
    <message>
        <source>Play Mode</source>
        <translation>播放模式</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延时</translation>
    </message>
    <message>
        <source>A Little Delay</source>
        <translation>轻微延时</translation>
    </message>
    <message>
        <source>Real Time</source>
        <translation>实时</translation>
    </message>
    <message>
        <source>Hwaccel Mode</source>
        <translation>硬件加速</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Dxva2 Hwaccel</source>
        <translation>Dxva2硬件加速</translation>
    </message>
    <message>
        <source>MultiThread Decode</source>
        <translation>多线程解码</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Patrol interval time(seconds)</source>
        <translation>轮巡间隔时间(秒)</translation>
    </message>
    <message>
        <source>NVR Fast Frame Type</source>
        <translation>NVR快放帧类型</translation>
    </message>
    <message>
        <source>All Frame</source>
        <translation>全帧</translation>
    </message>
    <message>
        <source>Only I Frame</source>
        <translation>仅I帧</translation>
    </message>
    <message>
        <source>Network segment adaptation</source>
        <translation>网段自适应</translation>
    </message>
    <message>
        <source>When you add a device after you start, the device IP is automatically modified</source>
        <translation>开启后添加设备时，自动修改设备IP</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Save failure</source>
        <translation>保存失败</translation>
    </message>
    <message>
        <source>%1: a whole number above 0</source>
        <translation>%1：须为大于0的整数</translation>
    </message>
    <message>
        <source>Save successfully</source>
        <translation>保存成功</translation>
    </message>
</context>
<context>
    <name>CSysPathConfig</name>
    <message>
        <source>Manual Record Path</source>
        <translation>手动录像路径</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Screenshot Path</source>
        <translation>截图路径</translation>
    </message>
    <message>
        <source>Playback Backup Path</source>
        <translation>回放备份路径</translation>
    </message>
    <message>
        <source>【Restart to take effect】</source>
        <translation>【重启后生效】</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The path address can not be empty</source>
        <translation>路径地址不能为空</translation>
    </message>
    <message>
        <source>The path is too long</source>
        <translation>路径过长</translation>
    </message>
    <message>
        <source>Save successfully</source>
        <translation>保存成功</translation>
    </message>
    <message>
        <source>Save failure</source>
        <translation>保存失败</translation>
    </message>
</context>
<context>
    <name>CSysTimeConfig</name>
    <message>
        <source>Synchronization interval</source>
        <translation>同步间隔</translation>
    </message>
    <message>
        <source>(2-86400)s</source>
        <translation>(2-86400)秒</translation>
    </message>
    <message>
        <source>Maximum time error permitted</source>
        <translation>允许的最大时间误差</translation>
    </message>
    <message>
        <source>(2-300)s</source>
        <translation>(2-300)秒</translation>
    </message>
    <message>
        <source>Synchronization system time</source>
        <translation>同步系统时间</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The sync interval input is incorrect. Please enter a correct value.</source>
        <translation>同步间隔输入有误，请输入正确的值。</translation>
    </message>
    <message>
        <source>The Maximum time error permitted input is incorrect. Please enter a correct value.</source>
        <translation>允许的最大时间误差输入有误，请输入正确的值。</translation>
    </message>
    <message>
        <source>Save failure</source>
        <translation>保存失败</translation>
    </message>
    <message>
        <source>Save successfully</source>
        <translation>保存成功</translation>
    </message>
</context>
<context>
    <name>CSystemConfig</name>
    <message>
        <source>CSystemConfig</source>
        <translation>系统设置</translation>
    </message>
    <message>
        <source>Basic setting</source>
        <translation>基本设置</translation>
    </message>
    <message>
        <source>Path setting</source>
        <translation>路径设置</translation>
    </message>
    <message>
        <source>Time setting</source>
        <translation>时间设置</translation>
    </message>
</context>
<context>
    <name>ChannelAddress</name>
    <message>
        <source>IP and Subnet mask is inconsistent,now use old settings!</source>
        <translation>IP与子网掩码不一致，现使用原设置！</translation>
    </message>
    <message>
        <source>IP address is invalid</source>
        <translation>IP地址无效</translation>
    </message>
</context>
<context>
    <name>ChannelEditDevDlg</name>
    <message>
        <source>Login Setting</source>
        <translation>登录设置</translation>
    </message>
    <message>
        <source>-Login Set</source>
        <translation>-登录设置</translation>
    </message>
    <message>
        <source>ChannelEditDevDlg</source>
        <translation>登录设置</translation>
    </message>
</context>
<context>
    <name>ChannelLoginForm</name>
    <message>
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>main stream port</source>
        <translation>主码流端口</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>device Address</source>
        <translation>设备地址</translation>
    </message>
    <message>
        <source>IPAddress</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>set IP address or domain name</source>
        <translation>设置IP地址或域名</translation>
    </message>
    <message>
        <source>set IP address</source>
        <translation>设置IP地址</translation>
    </message>
    <message>
        <source>The IP address can not be empty</source>
        <translation>IP地址不能为空</translation>
    </message>
    <message>
        <source>The username cannot be empty</source>
        <translation>用户名不能为空</translation>
    </message>
    <message>
        <source>The password cannot be empty</source>
        <translation>密码不能为空</translation>
    </message>
    <message>
        <source>The port cannot be empty</source>
        <translation>端口不能为空</translation>
    </message>
    <message>
        <source>The main stream path cannot be empty</source>
        <translation>主码流路径不能为空</translation>
    </message>
    <message>
        <source>The sub stream config of rtsp should be all empty or all not empty</source>
        <translation>RTSP的子码流配置须全部为空或全部不为空</translation>
    </message>
    <message>
        <source>IP address is not legal</source>
        <translation>IP地址不合法</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>main stream path</source>
        <translation>主码流路径</translation>
    </message>
    <message>
        <source>sub stream port</source>
        <translation>子码流端口</translation>
    </message>
    <message>
        <source>sub stream path</source>
        <translation>子码流路径</translation>
    </message>
</context>
<context>
    <name>ChannelModifyAllIPDlg</name>
    <message>
        <source>Batch Modify IP</source>
        <translation>批量修改IP</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>The IP address can not be null</source>
        <translation>IP地址不能为空</translation>
    </message>
    <message>
        <source>The Subnet mask can not be null</source>
        <translation>子网掩码不能为空</translation>
    </message>
    <message>
        <source>The Gateway can not be null</source>
        <translation>网关不能为空</translation>
    </message>
    <message>
        <source>The IP address is the same as the gateway</source>
        <translation>IP地址与网关相同</translation>
    </message>
    <message>
        <source>The IP address is occupied</source>
        <translation>该IP地址已被占用</translation>
    </message>
    <message>
        <source>ChannelModifyAllIPDlg</source>
        <translation>批量修改IP</translation>
    </message>
</context>
<context>
    <name>ChannelModifyIPDlg</name>
    <message>
        <source>Modify IPAddress</source>
        <translation>修改IP地址</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Modify IP-</source>
        <translation>修改IP-</translation>
    </message>
    <message>
        <source>The IP address can not be empty</source>
        <translation>IP地址不能为空</translation>
    </message>
    <message>
        <source>The Subnet mask can not be empty</source>
        <translation>子网掩码不能为空</translation>
    </message>
    <message>
        <source>The Gateway can not be empty</source>
        <translation>网关不能为空</translation>
    </message>
    <message>
        <source>The IP address is the same as the gateway</source>
        <translation>IP地址与网关相同</translation>
    </message>
    <message>
        <source>The username cannot be empty</source>
        <translation>用户名不能为空</translation>
    </message>
    <message>
        <source>The password cannot be empty</source>
        <translation>密码不能为空</translation>
    </message>
    <message>
        <source>Modify the IP failure, please re-enter IP!</source>
        <translation>修改IP失败，请重新输入IP！</translation>
    </message>
    <message>
        <source>The IP address is occupied</source>
        <translation>该IP地址已被占用</translation>
    </message>
    <message>
        <source>ChannelModifyIPDlg</source>
        <translation>修改IP</translation>
    </message>
</context>
<context>
    <name>DelPresetDlg</name>
    <message>
        <source>Delete Preset Point</source>
        <translation>删除预置点</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>DelPresetDlg</source>
        <translation>删除预置点</translation>
    </message>
</context>
<context>
    <name>DeviceManageWidget</name>
    <message>
        <source>connection succeed</source>
        <translation>连接成功</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>连接失败</translation>
    </message>
    <message>
        <source>user or password error</source>
        <translation>用户名或密码错误</translation>
    </message>
    <message>
        <source>DeviceManageWidget</source>
        <translation>设备管理</translation>
    </message>
    <message>
        <source>Searched device</source>
        <translation>搜索到的设备</translation>
    </message>
    <message>
        <source>Start SearchDev</source>
        <translation>开始搜索</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>添加设备</translation>
    </message>
    <message>
        <source>One-Click Add</source>
        <translation>一键添加</translation>
    </message>
    <message>
        <source>Modify IP</source>
        <translation>修改IP</translation>
    </message>
    <message>
        <source>Close DCHP</source>
        <translation>关闭DHCP</translation>
    </message>
    <message>
        <source>Open Full Netcom</source>
        <translation>开启全网通</translation>
    </message>
    <message>
        <source>Close Full Netcom</source>
        <translation>关闭全网通</translation>
    </message>
    <message>
        <source>Restore Factory</source>
        <translation>恢复出厂设置</translation>
    </message>
    <message>
        <source>Batch Modify</source>
        <translation>批量修改</translation>
    </message>
    <message>
        <source>Added device</source>
        <translation>已添加设备</translation>
    </message>
    <message>
        <source>Manual Device</source>
        <translation>手动添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Batch Upgrades</source>
        <translation>批量升级</translation>
    </message>
    <message>
        <source>Upload Configuration</source>
        <translation>上传配置</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>Device SN</source>
        <translation>设备序列号</translation>
    </message>
    <message>
        <source>Cloud ID</source>
        <translation>云ID</translation>
    </message>
    <message>
        <source>Full Netcom</source>
        <translation>全网通</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>File System Version</source>
        <translation>文件系统版本</translation>
    </message>
    <message>
        <source>Device Names</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Connect State</source>
        <translation>连接状态</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Stop SearchDev</source>
        <translation>停止搜索</translation>
    </message>
    <message>
        <source>Add device success</source>
        <translation>添加设备成功</translation>
    </message>
    <message>
        <source>The maximum number of device management has been reached</source>
        <translation>已达到设备管理的最大数量</translation>
    </message>
    <message>
        <source>There are different network segment, modify these device&apos;s IP?</source>
        <translation>存在不同网段的设备，是否修改这些设备的IP？</translation>
    </message>
    <message>
        <source>The device has been added</source>
        <translation>该设备已添加</translation>
    </message>
    <message>
        <source>Only %1 devices can be added, the maximum device allows %2 devices</source>
        <translation>只能再添加%1台设备，最多允许%2台设备</translation>
    </message>
    <message>
        <source>%1 devices could not be given a free address and were not added</source>
        <translation>%1台设备无法分配到空闲地址，未添加</translation>
    </message>
    <message>
        <source>Add device failure</source>
        <translation>添加设备失败</translation>
    </message>
    <message>
        <source>%1 of %2 devices could not be stored</source>
        <translation>%2台设备中有%1台无法保存</translation>
    </message>
    <message>
        <source>Delete device failure</source>
        <translation>删除设备失败</translation>
    </message>
    <message>
        <source>Pavolen</source>
        <translation>Pavolen</translation>
    </message>
    <message>
        <source>%1 devices did not accept their new address</source>
        <translation>%1台设备未接受新地址</translation>
    </message>
    <message>
        <source>Insufficient available IP addresses, some devices have not been modified!</source>
        <translation>可用IP地址不足，部分设备未修改！</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Restore the factory settings of %1 device(s)? Their settings will be lost.</source>
        <translation>是否将%1台设备恢复出厂设置？其设置将全部丢失。</translation>
    </message>
    <message>
        <source>Restore success</source>
        <translation>恢复成功</translation>
    </message>
    <message>
        <source>%1 of %2 devices refused the factory restore</source>
        <translation>%2台设备中有%1台拒绝恢复出厂设置</translation>
    </message>
    <message>
        <source>Delete %1 device(s) from the list?</source>
        <translation>是否从列表中删除%1台设备？</translation>
    </message>
    <message>
        <source>Please select the device for this operation</source>
        <translation>请选择要操作的设备</translation>
    </message>
    <message>
        <source>Not Support</source>
        <translation>不支持</translation>
    </message>
    <message>
        <source>%1 answered with the address &quot;%2&quot;, which is no IPv4 address: not added</source>
        <translation>%1 回复的地址“%2”不是有效的 IPv4 地址：未添加</translation>
    </message>
    <message>
        <source>%1 keeps its address %2 in the list: %3</source>
        <translation>%1 在列表中保留其地址 %2：%3</translation>
    </message>
    <message>
        <source>Connection failed: LAN devices are off</source>
        <translation>连接失败：局域网设备已关闭</translation>
    </message>
    <message>
        <source>Devices outside 127.0.0.0/8 are reached only with AllowLanDevices=true in section Settings of pavolen.ini</source>
        <translation>只有在 pavolen.ini 的 Settings 节中设置 AllowLanDevices=true，才能连接 127.0.0.0/8 以外的设备</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Connection failed: %1 answers at this address</source>
        <translation>连接失败：此地址上应答的是 %1</translation>
    </message>
    <message>
        <source>The device at %1 reports the serial number of %2: it is not taken as this device. The client logs in again now and then, until this device answers there again.</source>
        <translation>%1 上的设备报告的是 %2 的序列号：不会将其当作本设备。客户端会不时重新登录，直到本设备重新在该地址应答。</translation>
    </message>
</context>
<context>
    <name>EditChannelNameDlg</name>
    <message>
        <source>Modify the channel name</source>
        <translation>修改通道名称</translation>
    </message>
    <message>
        <source>IP Channel</source>
        <translation>IP通道</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The device is not online</source>
        <translation>设备不在线</translation>
    </message>
    <message>
        <source>Onvif protocol access devices do not support channel setting functions</source>
        <translation>ONVIF协议接入的设备不支持通道设置功能</translation>
    </message>
    <message>
        <source>Rtsp protocol access devices do not support channel setting functions</source>
        <translation>RTSP协议接入的设备不支持通道设置功能</translation>
    </message>
    <message>
        <source>Channel Name-Channel options</source>
        <translation>通道名称-通道选择</translation>
    </message>
    <message>
        <source>Maximum support input Two hundred and fifty-five bytes,
one chinese character is two bytes.</source>
        <translation>最多支持输入255个字节，
一个汉字占两个字节。</translation>
    </message>
    <message>
        <source>EditChannelNameDlg</source>
        <translation>修改通道名称</translation>
    </message>
</context>
<context>
    <name>EditClientDevDlg</name>
    <message>
        <source>Edit Device</source>
        <translation>编辑设备</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Video Port</source>
        <translation>视频端口</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>分组</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>The Device information is incomplete, please confirm</source>
        <translation>设备信息不完整，请确认</translation>
    </message>
    <message>
        <source>Input is not legal</source>
        <translation>输入不合法</translation>
    </message>
    <message>
        <source>The device has exist, please comfirm!</source>
        <translation>该设备已存在，请确认！</translation>
    </message>
    <message>
        <source>A text is too long (the name holds at most %1 bytes)</source>
        <translation>文本过长(名称最多%1字节)</translation>
    </message>
    <message>
        <source>The device could not be saved</source>
        <translation>无法保存该设备</translation>
    </message>
</context>
<context>
    <name>EditTimeSlotWidget</name>
    <message>
        <source>Time Slot</source>
        <translation>时间段</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Close time slot</source>
        <translation>关闭时间段</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Time input error: Start time is later than end time, please re-enter!</source>
        <translation>时间输入错误：开始时间晚于结束时间，请重新输入！</translation>
    </message>
    <message>
        <source>Each time period cannot be crossed or included!</source>
        <translation>各时间段不能交叉或包含！</translation>
    </message>
</context>
<context>
    <name>FormPage</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>GB28181EditVideoChnDlg</name>
    <message>
        <source>Video channel SIP ID</source>
        <translation>视频通道SIP ID</translation>
    </message>
    <message>
        <source>-Channel</source>
        <translation>-通道</translation>
    </message>
    <message>
        <source>Please enter a valid:Video channel SIP ID</source>
        <translation>请输入有效的：视频通道SIP ID</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>GB28181EditVideoChnDlg</source>
        <translation>视频通道SIP ID</translation>
    </message>
</context>
<context>
    <name>GB28181EditVideoInputDlg</name>
    <message>
        <source>Alarm Input SIP ID</source>
        <translation>告警输入SIP ID</translation>
    </message>
    <message>
        <source>-Input</source>
        <translation>-输入</translation>
    </message>
    <message>
        <source>Please enter a valid:Alarm input SIP ID</source>
        <translation>请输入有效的：告警输入SIP ID</translation>
    </message>
    <message>
        <source>GB28181EditVideoInputDlg</source>
        <translation>告警输入SIP ID</translation>
    </message>
</context>
<context>
    <name>HRX_Wait_Widge</name>
    <message>
        <source>Get System Config Information...</source>
        <translation>正在获取系统配置信息...</translation>
    </message>
</context>
<context>
    <name>HW_Audio_Board_Input_Widget</name>
    <message>
        <source>Passive infrared light board</source>
        <translation>被动红外灯板</translation>
    </message>
    <message>
        <source>DQS Warm Light Board</source>
        <translation>DQS暖光灯板</translation>
    </message>
    <message>
        <source>DQS white light board</source>
        <translation>DQS白光灯板</translation>
    </message>
    <message>
        <source>DQS Infrared Light Board</source>
        <translation>DQS红外灯板</translation>
    </message>
    <message>
        <source>DQS infrared warm light board</source>
        <translation>DQS红外暖光灯板</translation>
    </message>
    <message>
        <source>DQS infrared white light board</source>
        <translation>DQS红外白光灯板</translation>
    </message>
    <message>
        <source>No light board</source>
        <translation>无灯板</translation>
    </message>
    <message>
        <source>Normal infraredlight and pwm whitelight</source>
        <translation>普通红外灯和PWM白光灯</translation>
    </message>
    <message>
        <source>Normal infraredlight</source>
        <translation>普通红外灯</translation>
    </message>
    <message>
        <source>PWM white light board</source>
        <translation>PWM白光灯板</translation>
    </message>
    <message>
        <source>PWM Infrared Light Board</source>
        <translation>PWM红外灯板</translation>
    </message>
    <message>
        <source>PWM infrared and white light board</source>
        <translation>PWM红外白光灯板</translation>
    </message>
    <message>
        <source>Mic</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <source>Line-In</source>
        <translation>线路输入</translation>
    </message>
    <message>
        <source>Dual Mic</source>
        <translation>双麦克风</translation>
    </message>
    <message>
        <source>Low level</source>
        <translation>低电平</translation>
    </message>
    <message>
        <source>High level</source>
        <translation>高电平</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Audio Board Input</source>
        <translation>音频灯板输入</translation>
    </message>
    <message>
        <source>Light board type</source>
        <translation>灯板类型</translation>
    </message>
    <message>
        <source>Audio input type</source>
        <translation>音频输入类型</translation>
    </message>
    <message>
        <source>Light board opening control</source>
        <translation>灯板开启控制</translation>
    </message>
    <message>
        <source>Light board brightness</source>
        <translation>灯板亮度</translation>
    </message>
</context>
<context>
    <name>InputPasswordDlg</name>
    <message>
        <source>InputPasswordDlg</source>
        <translation>输入密码</translation>
    </message>
    <message>
        <source>Please input user name:</source>
        <translation>请输入用户名：</translation>
    </message>
    <message>
        <source>Please input user password:</source>
        <translation>请输入用户密码：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The added user information is incomplete, please confirm</source>
        <translation>添加的用户信息不完整，请确认</translation>
    </message>
</context>
<context>
    <name>LocalVideoReplayWnd</name>
    <message>
        <source>Current Device:</source>
        <translation>当前设备：</translation>
    </message>
    <message>
        <source>Local video</source>
        <translation>本地录像</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Timed video</source>
        <translation>定时录像</translation>
    </message>
    <message>
        <source>IO alarm</source>
        <translation>IO告警</translation>
    </message>
    <message>
        <source>Motion Detection</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Audio and video</source>
        <translation>音视频</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Main stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Sub-stream</source>
        <translation>子码流</translation>
    </message>
    <message>
        <source>Inquire</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Frame skip</source>
        <translation>单帧</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快放</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>慢放</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Ascending sort</source>
        <translation>升序</translation>
    </message>
    <message>
        <source>Descending sort</source>
        <translation>降序</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Failed to create file directory</source>
        <translation>创建文件目录失败</translation>
    </message>
    <message>
        <source>Local video playback failed</source>
        <translation>本地录像回放失败</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Please select the device to operate</source>
        <translation>请选择要操作的设备</translation>
    </message>
</context>
<context>
    <name>LockScreenWidget</name>
    <message>
        <source>LockScreenWidget</source>
        <translation>锁屏</translation>
    </message>
    <message>
        <source>Please enter a password</source>
        <translation>请输入密码</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>The password error</source>
        <translation>密码错误</translation>
    </message>
    <message numerus="yes">
        <source>Wrong password. Try again in %n second(s).</source>
        <translation>
            <numerusform>密码错误，请%n秒后重试。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LoginWidget</name>
    <message>
        <source>Please enter the cloud platform registration account</source>
        <translation>请输入云平台注册账号</translation>
    </message>
    <message>
        <source>Please enter your password</source>
        <translation>请输入密码</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>自动登录</translation>
    </message>
    <message>
        <source>Remember password </source>
        <translation>记住密码</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Local user login</source>
        <translation>本地用户登录</translation>
    </message>
    <message>
        <source>Platform user login</source>
        <translation>平台用户登录</translation>
    </message>
    <message>
        <source>View Help</source>
        <translation>查看帮助</translation>
    </message>
    <message>
        <source>Factory mode</source>
        <translation>工厂模式</translation>
    </message>
    <message>
        <source>Cloud UserName</source>
        <translation>云平台账号</translation>
    </message>
    <message>
        <source>Cloud Password</source>
        <translation>云平台密码</translation>
    </message>
    <message>
        <source>The user does not exist</source>
        <translation>用户不存在</translation>
    </message>
    <message>
        <source>The password error</source>
        <translation>密码错误</translation>
    </message>
    <message>
        <source>Login failed and the password was incorrect</source>
        <translation>登录失败，密码不正确</translation>
    </message>
    <message>
        <source>Logining...</source>
        <translation>正在登录...</translation>
    </message>
</context>
<context>
    <name>MD_AudioCode_Widget</name>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>G.711</source>
        <translation>G.711</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Audio Encode</source>
        <translation>音频编码</translation>
    </message>
    <message>
        <source>Enable Encode</source>
        <translation>启用编码</translation>
    </message>
    <message>
        <source>Encode Type</source>
        <translation>编码类型</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>采样率</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>码率</translation>
    </message>
</context>
<context>
    <name>MD_AudioCollect_Widget</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Audio Capture</source>
        <translation>音频采集</translation>
    </message>
    <message>
        <source>Capture Volume(1-100)</source>
        <translation>采集音量(1-100)</translation>
    </message>
    <message>
        <source>Play Volume(1-100)</source>
        <translation>播放音量(1-100)</translation>
    </message>
    <message>
        <source>The volume value must be between 1-100 integers</source>
        <translation>音量值必须为1-100之间的整数</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>MD_FillLight_Widget</name>
    <message>
        <source>Intelligent dougle light</source>
        <translation>智能双光</translation>
    </message>
    <message>
        <source>infrared mode</source>
        <translation>红外模式</translation>
    </message>
    <message>
        <source>White light mode</source>
        <translation>白光模式</translation>
    </message>
    <message>
        <source>FillLight Set</source>
        <translation>补光灯设置</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>LightType</source>
        <translation>灯光类型</translation>
    </message>
    <message>
        <source>LightControl</source>
        <translation>灯光控制</translation>
    </message>
    <message>
        <source>LightBrightness</source>
        <translation>灯光亮度</translation>
    </message>
    <message>
        <source>Default parameter</source>
        <translation>默认参数</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>LightSwitch</source>
        <translation>灯光开关</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>定时</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Light Switch</source>
        <translation>灯光开关</translation>
    </message>
    <message>
        <source>Light-on sensitivity</source>
        <translation>开灯灵敏度</translation>
    </message>
    <message>
        <source>Light-off sensitivity</source>
        <translation>关灯灵敏度</translation>
    </message>
    <message>
        <source>Turn on time</source>
        <translation>开启时间</translation>
    </message>
    <message>
        <source>Turn off time</source>
        <translation>关闭时间</translation>
    </message>
</context>
<context>
    <name>MD_MediaStatus_Widget</name>
    <message>
        <source>Media Info</source>
        <translation>媒体信息</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>子码流</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Encode Format</source>
        <translation>编码格式</translation>
    </message>
    <message>
        <source>Bitrate Control</source>
        <translation>码率控制</translation>
    </message>
    <message>
        <source>I Fram Interval</source>
        <translation>I帧间隔</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>码率</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>帧率</translation>
    </message>
</context>
<context>
    <name>MD_PicCapture_Widget</name>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>子码流</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Picture Capture</source>
        <translation>图片抓拍</translation>
    </message>
    <message>
        <source>Snap Capture</source>
        <translation>抓拍</translation>
    </message>
    <message>
        <source>Picture Source</source>
        <translation>图片来源</translation>
    </message>
    <message>
        <source>Picture Quality(20-100)</source>
        <translation>图片质量(20-100)</translation>
    </message>
    <message>
        <source>Capture Speed(1-2)</source>
        <translation>抓拍速度(1-2)</translation>
    </message>
    <message>
        <source>P/S</source>
        <translation>张/秒</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The value of the image quality must be between the integers of the [20-100]</source>
        <translation>图片质量的值必须为[20-100]之间的整数</translation>
    </message>
    <message>
        <source>The value of the snap speed must be between the integers of [1-2]</source>
        <translation>抓拍速度的值必须为[1-2]之间的整数</translation>
    </message>
</context>
<context>
    <name>MD_PrivacyHide_Widget</name>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Left-click and drag to draw the occlusion area, (up to 4 areas) 
Left-click the selected area to cancel the area and reselect</source>
        <translation>按住左键拖动绘制遮挡区域(最多4个区域)
左键单击选中的区域可取消该区域并重新选择</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Configuration failure</source>
        <translation>配置失败</translation>
    </message>
    <message>
        <source>The preview is not open: the masks were not saved</source>
        <translation>预览未打开：遮挡区域未保存</translation>
    </message>
    <message>
        <source>No area is drawn: the masks were not saved (Clear removes them all)</source>
        <translation>未绘制区域：遮挡区域未保存(点击清除可全部删除)</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Configuration success</source>
        <translation>配置成功</translation>
    </message>
</context>
<context>
    <name>MD_TimeTitle_Widget</name>
    <message>
        <source>Left Top corner</source>
        <translation>左上角</translation>
    </message>
    <message>
        <source>Right Top corner</source>
        <translation>右上角</translation>
    </message>
    <message>
        <source>Left Bottom corner</source>
        <translation>左下角</translation>
    </message>
    <message>
        <source>Right Buttom corner</source>
        <translation>右下角</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>码率</translation>
    </message>
    <message>
        <source>Resolution and Bitrate</source>
        <translation>分辨率和码率</translation>
    </message>
    <message>
        <source>Show Week</source>
        <translation>显示星期</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Time and Title</source>
        <translation>时间和标题</translation>
    </message>
    <message>
        <source>OSD</source>
        <translation>OSD</translation>
    </message>
    <message>
        <source>Overlap Information</source>
        <translation>叠加信息</translation>
    </message>
    <message>
        <source>Time Pos</source>
        <translation>时间位置</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>时间格式</translation>
    </message>
    <message>
        <source>Title Pos</source>
        <translation>标题位置</translation>
    </message>
    <message>
        <source>Title Message(^split multi-line)</source>
        <translation>标题信息(^分隔多行)</translation>
    </message>
    <message>
        <source>The time and the title is a must</source>
        <translation>时间和标题为必填项</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>MD_VideoCode_Widget</name>
    <message>
        <source>Video Encode</source>
        <translation>视频编码</translation>
    </message>
    <message>
        <source>Video Encode Advanced Parameter Setup</source>
        <translation>视频编码高级参数设置</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>子码流</translation>
    </message>
    <message>
        <source>Encode Format</source>
        <translation>编码格式</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Bitrate Control</source>
        <translation>码率控制</translation>
    </message>
    <message>
        <source>I Frame Interval</source>
        <translation>I帧间隔</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>码率</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>帧率</translation>
    </message>
    <message>
        <source>(1-200)</source>
        <translation>(1-200)</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Enabled by time</source>
        <translation>按时间启用</translation>
    </message>
    <message>
        <source>WDR Setting</source>
        <translation>宽动态设置</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Private data</source>
        <translation>私有数据</translation>
    </message>
    <message>
        <source>Main stream bitrate between [%1-%2]</source>
        <translation>主码流码率范围为[%1-%2]</translation>
    </message>
    <message>
        <source>Sub stream bitrate between [%1-%2]</source>
        <translation>子码流码率范围为[%1-%2]</translation>
    </message>
    <message>
        <source>I frame interval between 1-200</source>
        <translation>I帧间隔范围为1-200</translation>
    </message>
    <message>
        <source>Sub stream framerate can not greater than main stream framerate</source>
        <translation>子码流帧率不能大于主码流帧率</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>MD_VideoCollect_Widget</name>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Day Model</source>
        <translation>白天模式</translation>
    </message>
    <message>
        <source>Night Model</source>
        <translation>夜晚模式</translation>
    </message>
    <message>
        <source>IRCUT Mode</source>
        <translation>IRCUT模式</translation>
    </message>
    <message>
        <source>Color to black</source>
        <translation>彩转黑</translation>
    </message>
    <message>
        <source>Black to color</source>
        <translation>黑转彩</translation>
    </message>
    <message>
        <source>IRcut Delay(0-15)</source>
        <translation>IRCUT延时(0-15)</translation>
    </message>
    <message>
        <source>IRcut Delay(1-15)</source>
        <translation>IRCUT延时(1-15)</translation>
    </message>
    <message>
        <source>Start time of Night</source>
        <translation>夜晚开始时间</translation>
    </message>
    <message>
        <source>End time of Night</source>
        <translation>夜晚结束时间</translation>
    </message>
    <message>
        <source>128</source>
        <translation>128</translation>
    </message>
    <message>
        <source>Brightness(0-255)</source>
        <translation>亮度(0-255)</translation>
    </message>
    <message>
        <source>Contrast(0-255)</source>
        <translation>对比度(0-255)</translation>
    </message>
    <message>
        <source>Saturation(0-255)</source>
        <translation>饱和度(0-255)</translation>
    </message>
    <message>
        <source>Sharpness(0-255)</source>
        <translation>锐度(0-255)</translation>
    </message>
    <message>
        <source>Backlight(0-255)</source>
        <translation>背光(0-255)</translation>
    </message>
    <message>
        <source>Video Format</source>
        <translation>视频格式</translation>
    </message>
    <message>
        <source>Night and day</source>
        <translation>日夜模式</translation>
    </message>
    <message>
        <source>White balance</source>
        <translation>白平衡</translation>
    </message>
    <message>
        <source>Automatic exposure white balance</source>
        <translation>自动曝光白平衡</translation>
    </message>
    <message>
        <source>Image acquisition mode</source>
        <translation>图像采集模式</translation>
    </message>
    <message>
        <source>Horizon Flip</source>
        <translation>水平翻转</translation>
    </message>
    <message>
        <source>Vertical Flip</source>
        <translation>垂直翻转</translation>
    </message>
    <message>
        <source>Corridor Mode</source>
        <translation>走廊模式</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>Video production</source>
        <translation>视频制式</translation>
    </message>
    <message>
        <source>CB Saturation(0-255)</source>
        <translation>CB饱和度(0-255)</translation>
    </message>
    <message>
        <source>CR Saturation(0-255)</source>
        <translation>CR饱和度(0-255)</translation>
    </message>
    <message>
        <source>Horizon migration(0-16)</source>
        <translation>水平偏移(0-16)</translation>
    </message>
    <message>
        <source>Vertical migration(0-8)</source>
        <translation>垂直偏移(0-8)</translation>
    </message>
    <message>
        <source>Longest exposure time</source>
        <translation>最长曝光时间</translation>
    </message>
    <message>
        <source>51</source>
        <translation>51</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>AE Step</source>
        <translation>AE步长</translation>
    </message>
    <message>
        <source>AE Tolerance</source>
        <translation>AE容差</translation>
    </message>
    <message>
        <source>Exposure mode</source>
        <translation>曝光模式</translation>
    </message>
    <message>
        <source>Electronic shutter</source>
        <translation>电子快门</translation>
    </message>
    <message>
        <source>Daytime gain intensity</source>
        <translation>白天增益强度</translation>
    </message>
    <message>
        <source>Night gain intensity</source>
        <translation>夜晚增益强度</translation>
    </message>
    <message>
        <source>AWB Mode</source>
        <translation>AWB模式</translation>
    </message>
    <message>
        <source>AWB Red Gain</source>
        <translation>AWB红色增益</translation>
    </message>
    <message>
        <source>AWB Blue Gain</source>
        <translation>AWB蓝色增益</translation>
    </message>
    <message>
        <source>WDR Mode</source>
        <translation>宽动态模式</translation>
    </message>
    <message>
        <source>Strenth Target</source>
        <translation>强度目标</translation>
    </message>
    <message>
        <source>DRC Start Time</source>
        <translation>DRC开始时间</translation>
    </message>
    <message>
        <source>DRC End Time</source>
        <translation>DRC结束时间</translation>
    </message>
    <message>
        <source>IDC Enable</source>
        <translation>IDC启用</translation>
    </message>
    <message>
        <source>IDC CenterX</source>
        <translation>IDC中心X</translation>
    </message>
    <message>
        <source>IDC CenterY</source>
        <translation>IDC中心Y</translation>
    </message>
    <message>
        <source>IDC Ratio</source>
        <translation>IDC比例</translation>
    </message>
    <message>
        <source>Super black light</source>
        <translation>超级黑光</translation>
    </message>
    <message>
        <source>Star light</source>
        <translation>星光</translation>
    </message>
    <message>
        <source>Through Fog Mode</source>
        <translation>透雾模式</translation>
    </message>
    <message>
        <source>Advaced config</source>
        <translation>高级配置</translation>
    </message>
    <message>
        <source>Video Capture</source>
        <translation>视频采集</translation>
    </message>
    <message>
        <source>IRCut Setting</source>
        <translation>IRCUT设置</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Configuration failure</source>
        <translation>配置失败</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Configuration success</source>
        <translation>配置成功</translation>
    </message>
</context>
<context>
    <name>MainChannelManageWidget</name>
    <message>
        <source>Video Management</source>
        <translation>视频管理</translation>
    </message>
    <message>
        <source>Searched device</source>
        <translation>搜索到的设备</translation>
    </message>
    <message>
        <source>Added device</source>
        <translation>已添加设备</translation>
    </message>
    <message>
        <source>Search Dev</source>
        <translation>搜索设备</translation>
    </message>
    <message>
        <source>Modify IP</source>
        <translation>修改IP</translation>
    </message>
    <message>
        <source>Batch Modify</source>
        <translation>批量修改</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>添加设备</translation>
    </message>
    <message>
        <source>Add All</source>
        <translation>全部添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>NVR Network Set</source>
        <translation>NVR网络设置</translation>
    </message>
    <message>
        <source>Modify the Channel</source>
        <translation>修改通道</translation>
    </message>
    <message>
        <source>CH.</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>device Address</source>
        <translation>设备地址</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
    <message>
        <source>Channel Names</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>File System Version</source>
        <translation>文件系统版本</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>connecting</source>
        <translation>正在连接</translation>
    </message>
    <message>
        <source>connection succeed</source>
        <translation>连接成功</translation>
    </message>
    <message>
        <source>Connection failed: username or password is error</source>
        <translation>连接失败：用户名或密码错误</translation>
    </message>
    <message>
        <source>Connection failure: network limit</source>
        <translation>连接失败：网络受限</translation>
    </message>
    <message>
        <source>Connection failed: communication error</source>
        <translation>连接失败：通信错误</translation>
    </message>
    <message>
        <source>Connection failed: other errors</source>
        <translation>连接失败：其他错误</translation>
    </message>
    <message>
        <source>Has been disconnected</source>
        <translation>已断开连接</translation>
    </message>
    <message>
        <source>Get configuration failed</source>
        <translation>获取配置失败</translation>
    </message>
    <message>
        <source>Disconnected from the network</source>
        <translation>网络已断开</translation>
    </message>
    <message>
        <source>IP conflict</source>
        <translation>IP冲突</translation>
    </message>
    <message>
        <source>lack of resources</source>
        <translation>资源不足</translation>
    </message>
    <message>
        <source>Bit stream exception</source>
        <translation>码流异常</translation>
    </message>
    <message>
        <source>main stream disconnect</source>
        <translation>主码流断开</translation>
    </message>
    <message>
        <source>sub stream disconnect</source>
        <translation>子码流断开</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Please select a channel first</source>
        <translation>请先选择一个通道</translation>
    </message>
    <message>
        <source>This channel has no device to edit</source>
        <translation>该通道没有可编辑的设备</translation>
    </message>
    <message>
        <source>Every channel of the NVR is in use: delete a channel first</source>
        <translation>NVR的所有通道均已占用：请先删除一个通道</translation>
    </message>
    <message>
        <source>MainChannelManageWidget</source>
        <translation>视频管理</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Form</source>
        <translation>主预览</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The current graphics card performance may be too low, hardware acceleration has been disabled</source>
        <translation>当前显卡性能可能过低，已关闭硬件加速</translation>
    </message>
</context>
<context>
    <name>MainViewConsoleForm</name>
    <message>
        <source>Full screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Stop All</source>
        <translation>全部停止</translation>
    </message>
    <message>
        <source>Start Patrol</source>
        <translation>开始轮巡</translation>
    </message>
    <message>
        <source>Start Elect Zoom</source>
        <translation>开始电子放大</translation>
    </message>
    <message>
        <source>Custom display</source>
        <translation>自定义显示</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>控制台</translation>
    </message>
    <message>
        <source>Patroling...</source>
        <translation>正在轮巡...</translation>
    </message>
    <message>
        <source>预置点：</source>
        <translation>预置点：</translation>
    </message>
    <message>
        <source>call</source>
        <translation>调用</translation>
    </message>
    <message>
        <source>Stop Patrol</source>
        <translation>停止轮巡</translation>
    </message>
    <message>
        <source>Stop Elect Zoom</source>
        <translation>停止电子放大</translation>
    </message>
    <message>
        <source>Paved display</source>
        <translation>铺满显示</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Boot Automatic</source>
        <translation>开机自启动</translation>
    </message>
    <message>
        <source>Lock screen</source>
        <translation>锁屏</translation>
    </message>
    <message>
        <source>Change user</source>
        <translation>切换用户</translation>
    </message>
    <message>
        <source>modify password</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <source>Clipvan</source>
        <translation>Clipvan</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Currently downloading, do you want to end the download and jump to the interface?</source>
        <translation>正在下载，是否结束下载并跳转到该界面？</translation>
    </message>
    <message>
        <source>The video export tool Clipvan is not installed beside the client (%1)</source>
        <translation>客户端目录下未安装视频导出工具Clipvan（%1）</translation>
    </message>
    <message>
        <source>Aging time reset succeed</source>
        <translation>老化时间重置成功</translation>
    </message>
    <message>
        <source>Aging time reset failed</source>
        <translation>老化时间重置失败</translation>
    </message>
    <message>
        <source>%1 devices in the group already exist in other policies. 
If you continue to enable all videos, conflicting devices in other policies will be removed</source>
        <translation>分组中有%1个设备已存在于其他策略中。
如果继续全部启用录像，其他策略中冲突的设备将被移除</translation>
    </message>
    <message>
        <source>The device in the policy has reached the upper limit(%1)</source>
        <translation>策略中的设备已达到上限(%1)</translation>
    </message>
    <message>
        <source>The device list could not be saved: %1</source>
        <translation>设备列表无法保存：%1</translation>
    </message>
    <message>
        <source>Pavolen</source>
        <translation>Pavolen</translation>
    </message>
    <message>
        <source>There are different network segment, modify these device&apos;s IP?</source>
        <translation>存在不同网段的设备，是否修改这些设备的IP？</translation>
    </message>
    <message>
        <source>modify different network segment devices</source>
        <translation>修改不同网段的设备</translation>
    </message>
    <message>
        <source>modify conflict ip devices</source>
        <translation>修改IP冲突的设备</translation>
    </message>
    <message>
        <source>FactoryMode
%1</source>
        <translation>工厂模式
%1</translation>
    </message>
    <message>
        <source>Main View</source>
        <translation>主预览</translation>
    </message>
    <message>
        <source>Device Manage</source>
        <translation>设备管理</translation>
    </message>
    <message>
        <source>Local Video Playback</source>
        <translation>本地回放</translation>
    </message>
    <message>
        <source>Device Video Playback</source>
        <translation>设备回放</translation>
    </message>
    <message>
        <source>Record Schedule</source>
        <translation>录像计划</translation>
    </message>
    <message>
        <source>Sys.Setting</source>
        <translation>系统设置</translation>
    </message>
    <message>
        <source>%1 answered with the address &quot;%2&quot;, which is no IPv4 address: not added</source>
        <translation>%1 回复的地址“%2”不是有效的 IPv4 地址：未添加</translation>
    </message>
    <message>
        <source>%1 at %2 was not added: the address belongs to %3</source>
        <translation>%2 上的 %1 未添加：该地址属于 %3</translation>
    </message>
    <message>
        <source>no device page</source>
        <translation>无设备页面</translation>
    </message>
    <message>
        <source>%1 now at %2 keeps its old address %3 in the list: %4</source>
        <translation>%1 现位于 %2，列表中保留其旧地址 %3：%4</translation>
    </message>
    <message>
        <source>The device list in %1 could not be read (%2).
The client has started without devices and has changed nothing in the file.

OK: start a new device list with the devices that can still be read;
a copy of the whole file is kept as %3.
Cancel: keep the file as it is, to restore it from a backup;
until the client starts again no device is stored.</source>
        <translation>无法读取 %1 中的设备列表（%2）。
客户端已在没有设备的情况下启动，未对该文件做任何修改。

确定：用仍可读取的设备新建设备列表；
整个文件的副本保存为 %3。
取消：保持文件原样，以便从备份恢复；
在客户端再次启动之前不保存任何设备。</translation>
    </message>
    <message>
        <source>The device list could not be set aside (%1); the file is as it was.</source>
        <translation>无法将设备列表另存（%1）；文件保持原样。</translation>
    </message>
    <message>
        <source>A new device list was started; %1 of the stored devices could still be read.
The copy of the old file: %2</source>
        <translation>已新建设备列表；已保存的设备中仍有 %1 个可读取。
旧文件的副本：%2</translation>
    </message>
    <message>
        <source>The connection to the cloud platform was lost. Logging in again...</source>
        <translation>与云平台的连接已断开，正在重新登录...</translation>
    </message>
    <message>
        <source>The cloud platform refused the log-in: %1</source>
        <translation>云平台拒绝登录：%1</translation>
    </message>
    <message>
        <source>The connection to the cloud platform is back</source>
        <translation>与云平台的连接已恢复</translation>
    </message>
    <message>
        <source>The client cannot start with the session: its autostart entry %1 cannot be written</source>
        <translation>客户端无法随会话自动启动：无法写入其自启动项 %1</translation>
    </message>
    <message>
        <source>The client still starts with the session: its autostart entry %1 cannot be removed</source>
        <translation>客户端仍会随会话自动启动：无法删除其自启动项 %1</translation>
    </message>
    <message>
        <source>No device can be searched: the computer has no network connection but loopback. Add the devices by their address.</source>
        <translation>无法搜索设备：本机除回环接口外没有网络连接。请按地址添加设备。</translation>
    </message>
    <message>
        <source>No device was found in the local network.</source>
        <translation>在局域网中未找到设备。</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>the address belongs to %1</source>
        <translation>该地址属于 %1</translation>
    </message>
    <message>
        <source>%1 at %2 was not added: the same device answered at %3</source>
        <translation>%2 上的 %1 未添加：同一设备已在 %3 应答</translation>
    </message>
</context>
<context>
    <name>MainviewDeviceList</name>
    <message>
        <source>Form</source>
        <translation>设备列表</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>云台控制</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>设备列表</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>NewGroupName</source>
        <translation>新建分组</translation>
    </message>
    <message>
        <source>The group has been added!</source>
        <translation>该分组已添加！</translation>
    </message>
    <message>
        <source>This group already exists!</source>
        <translation>该分组已存在！</translation>
    </message>
    <message>
        <source>The devices of the group could not be moved; the group keeps its name.</source>
        <translation>无法移动该分组的设备；分组保留原名称。</translation>
    </message>
    <message>
        <source>The devices of the group could not be deleted.</source>
        <translation>无法删除该分组的设备。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>No video preview permission</source>
        <translation>没有视频预览权限</translation>
    </message>
    <message>
        <source>No PTZ control permission</source>
        <translation>没有云台控制权限</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Open all video preview</source>
        <translation>打开全部视频预览</translation>
    </message>
    <message>
        <source>Close all video preview</source>
        <translation>关闭全部视频预览</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>添加分组</translation>
    </message>
    <message>
        <source>Open all video record</source>
        <translation>开启全部录像</translation>
    </message>
    <message>
        <source>Close all video record</source>
        <translation>关闭全部录像</translation>
    </message>
    <message>
        <source>Rename the group</source>
        <translation>重命名分组</translation>
    </message>
    <message>
        <source>Delete the group</source>
        <translation>删除分组</translation>
    </message>
    <message>
        <source>Ascending sort</source>
        <translation>升序</translation>
    </message>
    <message>
        <source>Descending sort</source>
        <translation>降序</translation>
    </message>
    <message>
        <source>Rename device</source>
        <translation>重命名设备</translation>
    </message>
    <message>
        <source>Rename NVR channel</source>
        <translation>重命名NVR通道</translation>
    </message>
    <message>
        <source>Delete device</source>
        <translation>删除设备</translation>
    </message>
    <message>
        <source>Remote configuration</source>
        <translation>远程配置</translation>
    </message>
    <message>
        <source>Reboot device</source>
        <translation>重启设备</translation>
    </message>
    <message>
        <source>Restore factory</source>
        <translation>恢复出厂设置</translation>
    </message>
    <message>
        <source>Reset the aging time</source>
        <translation>重置老化时间</translation>
    </message>
    <message>
        <source>Video Manage</source>
        <translation>视频管理</translation>
    </message>
    <message>
        <source>HWDefRecovery</source>
        <translation>硬件默认值恢复</translation>
    </message>
    <message>
        <source>Factory hardware restored</source>
        <translation>恢复硬件出厂设置</translation>
    </message>
    <message>
        <source>Is the default recovery of hardware parameters?</source>
        <translation>是否恢复硬件参数默认值？</translation>
    </message>
    <message>
        <source>Reseting...</source>
        <translation>正在重置...</translation>
    </message>
    <message>
        <source>dev contain humanface and licesplate funcode, please confirm</source>
        <translation>设备含有人脸和车牌功能码，请确认</translation>
    </message>
    <message>
        <source>dev contain humanface funcode, please confirm</source>
        <translation>设备含有人脸功能码，请确认</translation>
    </message>
    <message>
        <source>dev contain licesplate funcode, please confirm</source>
        <translation>设备含有车牌功能码，请确认</translation>
    </message>
    <message>
        <source>Configuration failure</source>
        <translation>配置失败</translation>
    </message>
    <message>
        <source>Successe</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Configuration successe</source>
        <translation>配置成功</translation>
    </message>
    <message>
        <source>Are you sure to reset the aging time?</source>
        <translation>确定要重置老化时间吗？</translation>
    </message>
    <message>
        <source>The current device firmware does not support this function</source>
        <translation>当前设备固件不支持此功能</translation>
    </message>
    <message>
        <source>Delete the device %1 from the list?</source>
        <translation>是否从列表中删除设备%1？</translation>
    </message>
    <message>
        <source>Restore the factory settings of %1? All its settings will be lost.</source>
        <translation>是否将%1恢复出厂设置？其所有设置将丢失。</translation>
    </message>
    <message>
        <source>The device is offline</source>
        <translation>设备已离线</translation>
    </message>
</context>
<context>
    <name>MainviewPTZWidget</name>
    <message>
        <source>Upper left</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Upper right</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Left lower</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Low right</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>Exposure+</source>
        <translation>曝光+</translation>
    </message>
    <message>
        <source>Exposure-</source>
        <translation>曝光-</translation>
    </message>
    <message>
        <source>Focus+</source>
        <translation>聚焦+</translation>
    </message>
    <message>
        <source>Focus-</source>
        <translation>聚焦-</translation>
    </message>
    <message>
        <source>Aperture+</source>
        <translation>光圈+</translation>
    </message>
    <message>
        <source>Aperture-</source>
        <translation>光圈-</translation>
    </message>
    <message>
        <source>Preset point</source>
        <translation>预置点</translation>
    </message>
    <message>
        <source>Orbit</source>
        <translation>轨迹</translation>
    </message>
    <message>
        <source>cruise</source>
        <translation>巡航</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Black and white mode</source>
        <translation>黑白模式</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>彩色模式</translation>
    </message>
    <message>
        <source>Mirror off</source>
        <translation>镜像关</translation>
    </message>
    <message>
        <source>Mirror on</source>
        <translation>镜像开</translation>
    </message>
    <message>
        <source>Image freeze off</source>
        <translation>图像冻结关</translation>
    </message>
    <message>
        <source>Image freeze on</source>
        <translation>图像冻结开</translation>
    </message>
    <message>
        <source>Digital zoom off</source>
        <translation>数字变倍关</translation>
    </message>
    <message>
        <source>Digital zoom on</source>
        <translation>数字变倍开</translation>
    </message>
    <message>
        <source>Screen off</source>
        <translation>屏幕关</translation>
    </message>
    <message>
        <source>Screen on</source>
        <translation>屏幕开</translation>
    </message>
    <message>
        <source>Low illumination off</source>
        <translation>低照度关</translation>
    </message>
    <message>
        <source>Low illumination on</source>
        <translation>低照度开</translation>
    </message>
    <message>
        <source>Backlight compensation off</source>
        <translation>背光补偿关</translation>
    </message>
    <message>
        <source>Backlight compensation on</source>
        <translation>背光补偿开</translation>
    </message>
    <message>
        <source>Camera reset</source>
        <translation>摄像机复位</translation>
    </message>
    <message>
        <source>Self-balancing</source>
        <translation>自动白平衡</translation>
    </message>
    <message>
        <source>Self-balancing manual</source>
        <translation>手动白平衡</translation>
    </message>
    <message>
        <source>White balance R</source>
        <translation>白平衡R</translation>
    </message>
    <message>
        <source>White balance B</source>
        <translation>白平衡B</translation>
    </message>
    <message>
        <source>White balance M</source>
        <translation>白平衡M</translation>
    </message>
    <message>
        <source>White balance G</source>
        <translation>白平衡G</translation>
    </message>
    <message>
        <source>default setting</source>
        <translation>默认设置</translation>
    </message>
    <message>
        <source>Control the menu</source>
        <translation>控制菜单</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>开始巡航</translation>
    </message>
    <message>
        <source>The tour stop</source>
        <translation>停止巡航</translation>
    </message>
    <message>
        <source>Line sweep start point</source>
        <translation>线扫起点</translation>
    </message>
    <message>
        <source>Line sweep end point</source>
        <translation>线扫终点</translation>
    </message>
    <message>
        <source>Line sweep on</source>
        <translation>线扫开</translation>
    </message>
    <message>
        <source>Line sweep off</source>
        <translation>线扫关</translation>
    </message>
    <message>
        <source>Turn on automatic tracking</source>
        <translation>开启自动跟踪</translation>
    </message>
    <message>
        <source>Turn off automatic tracking</source>
        <translation>关闭自动跟踪</translation>
    </message>
    <message>
        <source>Open the mode path</source>
        <translation>开启模式路径</translation>
    </message>
    <message>
        <source>Set the mode path</source>
        <translation>设置模式路径</translation>
    </message>
    <message>
        <source>Wipers 1 on</source>
        <translation>雨刷1开</translation>
    </message>
    <message>
        <source>Wipers 1 off</source>
        <translation>雨刷1关</translation>
    </message>
    <message>
        <source>Wipers 2 on</source>
        <translation>雨刷2开</translation>
    </message>
    <message>
        <source>Wipers 2 off</source>
        <translation>雨刷2关</translation>
    </message>
    <message>
        <source>Color black and white automatic</source>
        <translation>彩色黑白自动</translation>
    </message>
    <message>
        <source>Wide dynamic open</source>
        <translation>宽动态开</translation>
    </message>
    <message>
        <source>Wide dynamic off</source>
        <translation>宽动态关</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>云台控制</translation>
    </message>
    <message>
        <source> Advanced</source>
        <translation> 高级</translation>
    </message>
</context>
<context>
    <name>MainviewVideoWidget</name>
    <message>
        <source>Form</source>
        <translation>视频窗口</translation>
    </message>
    <message>
        <source>Enable talkback failure!</source>
        <translation>开启对讲失败！</translation>
    </message>
    <message>
        <source>Failed to open the talkback!</source>
        <translation>打开对讲失败！</translation>
    </message>
    <message>
        <source>Close the talkback failed!</source>
        <translation>关闭对讲失败！</translation>
    </message>
</context>
<context>
    <name>ModeTips</name>
    <message>
        <source>The current mode is factory mode. Non-professional operations may cause equipment errors. Please choose the operating mode carefully.(Factory mode cannot log in to the cloud platform)</source>
        <translation>当前为工厂模式，非专业操作可能导致设备出错，请谨慎选择操作模式。(工厂模式不能登录云平台)</translation>
    </message>
    <message>
        <source>Do not remind again</source>
        <translation>不再提醒</translation>
    </message>
    <message>
        <source>Factory mode</source>
        <translation>工厂模式</translation>
    </message>
    <message>
        <source>Return to normal mode</source>
        <translation>返回普通模式</translation>
    </message>
</context>
<context>
    <name>ModifyAllIPDlg</name>
    <message>
        <source>Batch Modify IP</source>
        <translation>批量修改IP</translation>
    </message>
    <message>
        <source>Start IP</source>
        <translation>起始IP</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>Input is not legal</source>
        <translation>输入不合法</translation>
    </message>
    <message>
        <source>The IP address can not be null</source>
        <translation>IP地址不能为空</translation>
    </message>
    <message>
        <source>The Subnet mask can not be null</source>
        <translation>子网掩码不能为空</translation>
    </message>
    <message>
        <source>The Gateway can not be null</source>
        <translation>网关不能为空</translation>
    </message>
    <message>
        <source>Modifying device&apos;s IP</source>
        <translation>正在修改设备IP</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>总数</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>ModifyNetInfoDlg</name>
    <message>
        <source>Modify IPAddress</source>
        <translation>修改IP地址</translation>
    </message>
    <message>
        <source>IPAddress</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>DNS1</source>
        <translation>DNS1</translation>
    </message>
    <message>
        <source>DNS2</source>
        <translation>DNS2</translation>
    </message>
    <message>
        <source>Modify IP-</source>
        <translation>修改IP-</translation>
    </message>
    <message>
        <source>The IP address can not be empty</source>
        <translation>IP地址不能为空</translation>
    </message>
    <message>
        <source>The Subnet mask can not be empty</source>
        <translation>子网掩码不能为空</translation>
    </message>
    <message>
        <source>The Gateway can not be empty</source>
        <translation>网关不能为空</translation>
    </message>
    <message>
        <source>The DNS1 can not be empty</source>
        <translation>DNS1不能为空</translation>
    </message>
    <message>
        <source>The DNS2 can not be empty</source>
        <translation>DNS2不能为空</translation>
    </message>
    <message>
        <source>The IP address is the same as the gateway</source>
        <translation>IP地址与网关相同</translation>
    </message>
    <message>
        <source>The input IP address has been assigned to the device</source>
        <translation>输入的IP地址已分配给设备</translation>
    </message>
    <message>
        <source>The device did not accept the new settings</source>
        <translation>设备未接受新设置</translation>
    </message>
</context>
<context>
    <name>NW_ADSL_Widget</name>
    <message>
        <source>ADSL Setup</source>
        <translation>ADSL设置</translation>
    </message>
    <message>
        <source>User account</source>
        <translation>用户账号</translation>
    </message>
    <message>
        <source>Start-up ADSL</source>
        <translation>启用ADSL</translation>
    </message>
    <message>
        <source>User password</source>
        <translation>用户密码</translation>
    </message>
    <message>
        <source>Confirm the password</source>
        <translation>确认密码</translation>
    </message>
    <message>
        <source>Two cipher inconsistencies</source>
        <translation>两次输入的密码不一致</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>NW_DDNS_Widget</name>
    <message>
        <source>DDNS Setup</source>
        <translation>DDNS设置</translation>
    </message>
    <message>
        <source>Start-up DDNS</source>
        <translation>启用DDNS</translation>
    </message>
    <message>
        <source>DDNS</source>
        <translation>DDNS</translation>
    </message>
    <message>
        <source>DDNS server</source>
        <translation>DDNS服务器</translation>
    </message>
    <message>
        <source>DDNS domain name</source>
        <translation>DDNS域名</translation>
    </message>
    <message>
        <source>Update time</source>
        <translation>更新时间</translation>
    </message>
    <message>
        <source>User account</source>
        <translation>用户账号</translation>
    </message>
    <message>
        <source>User password</source>
        <translation>用户密码</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>确认密码</translation>
    </message>
    <message>
        <source>Two cipher inconsistencies</source>
        <translation>两次输入的密码不一致</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>NW_Ethernet_Widget</name>
    <message>
        <source>Ethernet Setup</source>
        <translation>以太网设置</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC地址</translation>
    </message>
    <message>
        <source>ALL NET Connect</source>
        <translation>全网通</translation>
    </message>
    <message>
        <source>DHCP Function</source>
        <translation>DHCP功能</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>Net Mask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>DNS1</source>
        <translation>DNS1</translation>
    </message>
    <message>
        <source>DNS2</source>
        <translation>DNS2</translation>
    </message>
    <message>
        <source>MTU</source>
        <translation>MTU</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Illegal mac address</source>
        <translation>MAC地址不合法</translation>
    </message>
    <message>
        <source>Illegal IP address</source>
        <translation>IP地址不合法</translation>
    </message>
    <message>
        <source>Illegal subnet mask</source>
        <translation>子网掩码不合法</translation>
    </message>
    <message>
        <source>Illegal gateway address</source>
        <translation>网关地址不合法</translation>
    </message>
    <message>
        <source>IP, Gateway and Subnet mask is inconsistent</source>
        <translation>IP、网关与子网掩码不一致</translation>
    </message>
    <message>
        <source>Illegal dns1</source>
        <translation>DNS1不合法</translation>
    </message>
    <message>
        <source>Illegal dns2</source>
        <translation>DNS2不合法</translation>
    </message>
    <message>
        <source>MTU can only be between 576 and 1500</source>
        <translation>MTU只能在576到1500之间</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>NW_GB28181_Widget</name>
    <message>
        <source>GB28181 Setup</source>
        <translation>GB28181设置</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>28181Enable</source>
        <translation>启用28181</translation>
    </message>
    <message>
        <source>Local Port</source>
        <translation>本地端口</translation>
    </message>
    <message>
        <source>Server ID</source>
        <translation>服务器ID</translation>
    </message>
    <message>
        <source>Server Domain</source>
        <translation>服务器域</translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation>服务器IP</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>服务器端口</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Password Again</source>
        <translation>确认密码</translation>
    </message>
    <message>
        <source>Registration Period</source>
        <translation>注册有效期</translation>
    </message>
    <message>
        <source>Heartbeat Cycle</source>
        <translation>心跳周期</translation>
    </message>
    <message>
        <source>Max Heartbeat Times</source>
        <translation>最大心跳超时次数</translation>
    </message>
    <message>
        <source>main stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>sub stream</source>
        <translation>子码流</translation>
    </message>
    <message>
        <source>Code Stream Index</source>
        <translation>码流索引</translation>
    </message>
    <message>
        <source>Alarm ID</source>
        <translation>告警ID</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Please enter a valid:Local SIP port</source>
        <translation>请输入有效的：本地SIP端口</translation>
    </message>
    <message>
        <source>Please enter a valid:SIP Server ID</source>
        <translation>请输入有效的：SIP服务器ID</translation>
    </message>
    <message>
        <source>Please enter a valid:SIP Server Domain</source>
        <translation>请输入有效的：SIP服务器域</translation>
    </message>
    <message>
        <source>Please enter a valid:SIP Server IP Address</source>
        <translation>请输入有效的：SIP服务器IP地址</translation>
    </message>
    <message>
        <source>Please enter a valid:SIP Server port</source>
        <translation>请输入有效的：SIP服务器端口</translation>
    </message>
    <message>
        <source>Please enter a valid:SIP User Auth ID</source>
        <translation>请输入有效的：SIP用户认证ID</translation>
    </message>
    <message>
        <source>Please enter a valid:SIP User Auth Password</source>
        <translation>请输入有效的：SIP用户认证密码</translation>
    </message>
    <message>
        <source>Please enter a valid:Two passwords are different</source>
        <translation>请输入有效的：两次输入的密码不一致</translation>
    </message>
    <message>
        <source>Please enter a valid:Regist Expires Date</source>
        <translation>请输入有效的：注册有效期</translation>
    </message>
    <message>
        <source>Please enter a valid:Heart beating cycle</source>
        <translation>请输入有效的：心跳周期</translation>
    </message>
    <message>
        <source>Please enter a valid:Max heartbeat timeout times</source>
        <translation>请输入有效的：最大心跳超时次数</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>NW_Meida_Widget</name>
    <message>
        <source>MediaStream Setup</source>
        <translation>媒体流设置</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>认证</translation>
    </message>
    <message>
        <source>Media Access Port(554,1000-65535)</source>
        <translation>媒体访问端口(554,1000-65535)</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>Media Access Protocol</source>
        <translation>媒体访问协议</translation>
    </message>
    <message>
        <source>PTZ Control Port(801,1000-65535)</source>
        <translation>云台控制端口(801,1000-65535)</translation>
    </message>
    <message>
        <source>Web Access Port(80,1000-65535)</source>
        <translation>Web访问端口(80,1000-65535)</translation>
    </message>
    <message>
        <source>RTP pack size</source>
        <translation>RTP包大小</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>NW_NetWorkStatus_Widget</name>
    <message>
        <source>Wired Net</source>
        <translation>有线网络</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC地址</translation>
    </message>
    <message>
        <source>IP Type</source>
        <translation>IP类型</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>Net Mask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>DNS1</source>
        <translation>DNS1</translation>
    </message>
    <message>
        <source>DNS2</source>
        <translation>DNS2</translation>
    </message>
    <message>
        <source>MTU</source>
        <translation>MTU</translation>
    </message>
    <message>
        <source>Cloud Login Status</source>
        <translation>云登录状态</translation>
    </message>
    <message>
        <source>Login Status</source>
        <translation>登录状态</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Device Cloud ID</source>
        <translation>设备云ID</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Wireless Net</source>
        <translation>无线网络</translation>
    </message>
    <message>
        <source>ESSID</source>
        <translation>ESSID</translation>
    </message>
    <message>
        <source>Connection Mode</source>
        <translation>连接模式</translation>
    </message>
    <message>
        <source>Bit Rate</source>
        <translation>速率</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>Access Point</source>
        <translation>接入点</translation>
    </message>
    <message>
        <source>Encryption Type</source>
        <translation>加密类型</translation>
    </message>
    <message>
        <source>Connection Quality</source>
        <translation>连接质量</translation>
    </message>
    <message>
        <source>Signal Intensity</source>
        <translation>信号强度</translation>
    </message>
    <message>
        <source>Signal Noise</source>
        <translation>信号噪声</translation>
    </message>
    <message>
        <source>Static IP</source>
        <translation>静态IP</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Cloud ID has been copied to clipboard.</source>
        <translation>云ID已复制到剪贴板。</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
</context>
<context>
    <name>NW_PPTP_Widget</name>
    <message>
        <source>PPTP Setup</source>
        <translation>PPTP设置</translation>
    </message>
    <message>
        <source>Login Server</source>
        <translation>登录服务器</translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation>服务器IP</translation>
    </message>
    <message>
        <source>Server Account</source>
        <translation>服务器账号</translation>
    </message>
    <message>
        <source>Server Password</source>
        <translation>服务器密码</translation>
    </message>
    <message>
        <source>Maximum Transmission Unit</source>
        <translation>最大传输单元</translation>
    </message>
</context>
<context>
    <name>NW_PlatformJoin_Widget</name>
    <message>
        <source>Platform Setup</source>
        <translation>平台接入设置</translation>
    </message>
    <message>
        <source>192.168.0.1</source>
        <translation>192.168.0.1</translation>
    </message>
    <message>
        <source>10001</source>
        <translation>10001</translation>
    </message>
    <message>
        <source>user</source>
        <translation>user</translation>
    </message>
    <message>
        <source>Login Server</source>
        <translation>登录服务器</translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation>服务器IP</translation>
    </message>
    <message>
        <source>Server Access Port(1-65535)</source>
        <translation>服务器访问端口(1-65535)</translation>
    </message>
    <message>
        <source>Server Account</source>
        <translation>服务器账号</translation>
    </message>
    <message>
        <source>Server Password</source>
        <translation>服务器密码</translation>
    </message>
</context>
<context>
    <name>NW_Ptz_Widget</name>
    <message>
        <source>The length is 8-16 characters,
Must contain numbers, letters
(can not use special symbols)</source>
        <translation>长度为8-16个字符，
必须包含数字和字母
(不能使用特殊符号)</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Cloudhost Config</source>
        <translation>云主机配置</translation>
    </message>
    <message>
        <source>Login Cloudhost</source>
        <translation>登录云主机</translation>
    </message>
    <message>
        <source>Syn. Time</source>
        <translation>同步时间</translation>
    </message>
    <message>
        <source>CloudPassword Config</source>
        <translation>云密码配置</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Password Confim</source>
        <translation>确认密码</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Please enter your password</source>
        <translation>请输入密码</translation>
    </message>
    <message>
        <source>The length is 8-16 characters</source>
        <translation>长度为8-16个字符</translation>
    </message>
    <message>
        <source>Must contain numbers, letters 
(can not use special symbols)</source>
        <translation>必须包含数字和字母
(不能使用特殊符号)</translation>
    </message>
    <message>
        <source>The secret of the 
two inputs is inconsistent</source>
        <translation>两次输入的
密码不一致</translation>
    </message>
</context>
<context>
    <name>NW_WiFi_Widget</name>
    <message>
        <source>WiFi Setup</source>
        <translation>WiFi设置</translation>
    </message>
    <message>
        <source>Start-up wifi</source>
        <translation>启用WiFi</translation>
    </message>
    <message>
        <source>Working mode</source>
        <translation>工作模式</translation>
    </message>
    <message>
        <source>ESSID</source>
        <translation>ESSID</translation>
    </message>
    <message>
        <source>Mac Mode</source>
        <translation>MAC模式</translation>
    </message>
    <message>
        <source>Channel region</source>
        <translation>信道区域</translation>
    </message>
    <message>
        <source>Communication rate</source>
        <translation>通信速率</translation>
    </message>
    <message>
        <source>Encryption method</source>
        <translation>加密方式</translation>
    </message>
    <message>
        <source>Key type</source>
        <translation>密钥类型</translation>
    </message>
    <message>
        <source>Authentication mode</source>
        <translation>认证模式</translation>
    </message>
    <message>
        <source>Secret key</source>
        <translation>密钥</translation>
    </message>
    <message>
        <source>Key index</source>
        <translation>密钥索引</translation>
    </message>
    <message>
        <source>DHCP Function</source>
        <translation>DHCP功能</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>Net Mask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>Start-up ping monitor dogs</source>
        <translation>启用Ping监测</translation>
    </message>
    <message>
        <source>The IP address of Ping</source>
        <translation>Ping的IP地址</translation>
    </message>
    <message>
        <source>Ping time interval</source>
        <translation>Ping时间间隔</translation>
    </message>
    <message>
        <source>Maximum timeout times</source>
        <translation>最大超时次数</translation>
    </message>
    <message>
        <source>The password can not be empty</source>
        <translation>密码不能为空</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The WEP password can only be 5, 13, 16 ASCII characters, or 10, 26, 32 sixteen characters.</source>
        <translation>WEP密码只能是5、13、16个ASCII字符，或10、26、32个十六进制字符。</translation>
    </message>
    <message>
        <source>Click the search available WiFi access point, double click the list for automatic filling</source>
        <translation>点击搜索可用的WiFi接入点，双击列表自动填写</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Signal quality</source>
        <translation>信号质量</translation>
    </message>
    <message>
        <source>Encryption type</source>
        <translation>加密类型</translation>
    </message>
    <message>
        <source>Signal intensity</source>
        <translation>信号强度</translation>
    </message>
</context>
<context>
    <name>NvrChannelRefusal</name>
    <message>
        <source>The device is not online</source>
        <translation>设备不在线</translation>
    </message>
    <message>
        <source>Onvif protocol access devices do not support channel setting functions</source>
        <translation>ONVIF协议接入的设备不支持通道设置功能</translation>
    </message>
    <message>
        <source>Rtsp protocol access devices do not support channel setting functions</source>
        <translation>RTSP协议接入的设备不支持通道设置功能</translation>
    </message>
</context>
<context>
    <name>NvrConfigPage</name>
    <message>
        <source>Please Login Device First!</source>
        <translation>请先登录设备！</translation>
    </message>
    <message>
        <source>The settings have not been read from the device yet</source>
        <translation>尚未从设备读取设置</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Config Fail</source>
        <translation>配置失败</translation>
    </message>
    <message>
        <source>Config Success</source>
        <translation>配置成功</translation>
    </message>
</context>
<context>
    <name>NvrForm</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>PTZCruiseEditWidget</name>
    <message>
        <source>Stay Time</source>
        <translation>停留时间</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>预置点</translation>
    </message>
    <message>
        <source>Stay Time(s)</source>
        <translation>停留时间(秒)</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>No patrol route to choose from</source>
        <translation>没有可选择的巡航路线</translation>
    </message>
    <message>
        <source>No preset points are available</source>
        <translation>没有可用的预置点</translation>
    </message>
    <message>
        <source>Please enter a correct stay time</source>
        <translation>请输入正确的停留时间</translation>
    </message>
    <message>
        <source>Added preset points to the upper limit</source>
        <translation>添加的预置点已达上限</translation>
    </message>
    <message>
        <source>Please select a preset point</source>
        <translation>请选择一个预置点</translation>
    </message>
</context>
<context>
    <name>PTZCruiseWidget</name>
    <message>
        <source>Cruise route</source>
        <translation>巡航路线</translation>
    </message>
    <message>
        <source>Tracking cruise</source>
        <translation>跟踪巡航</translation>
    </message>
    <message>
        <source>Call cruise route</source>
        <translation>调用巡航路线</translation>
    </message>
    <message>
        <source>Stop cruise route</source>
        <translation>停止巡航路线</translation>
    </message>
    <message>
        <source>Edit cruise route</source>
        <translation>编辑巡航路线</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Please select a cruise route</source>
        <translation>请选择一条巡航路线</translation>
    </message>
</context>
<context>
    <name>PTZLocateWidget</name>
    <message>
        <source>3D Locate Status</source>
        <translation>3D定位状态</translation>
    </message>
    <message>
        <source>Track Time</source>
        <translation>跟踪时间</translation>
    </message>
    <message>
        <source>save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>close </source>
        <translation>关闭 </translation>
    </message>
    <message>
        <source>open</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>Successfully saved</source>
        <translation>保存成功</translation>
    </message>
</context>
<context>
    <name>PTZOrbitEditWidget</name>
    <message>
        <source>Humanoid tracking</source>
        <translation>人形跟踪</translation>
    </message>
    <message>
        <source>Edit Orbit</source>
        <translation>编辑轨迹</translation>
    </message>
    <message>
        <source>Start record</source>
        <translation>开始录制</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>No optional track lines</source>
        <translation>没有可选的轨迹线</translation>
    </message>
    <message>
        <source>Stop record</source>
        <translation>停止录制</translation>
    </message>
    <message>
        <source>Please finish recording track first</source>
        <translation>请先完成轨迹录制</translation>
    </message>
</context>
<context>
    <name>PTZOrbitWidget</name>
    <message>
        <source>Orbit route</source>
        <translation>轨迹路线</translation>
    </message>
    <message>
        <source>Call orbit route</source>
        <translation>调用轨迹路线</translation>
    </message>
    <message>
        <source>Stop orbit route</source>
        <translation>停止轨迹路线</translation>
    </message>
    <message>
        <source>Edit orbit route</source>
        <translation>编辑轨迹路线</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Please select a orbit route</source>
        <translation>请选择一条轨迹路线</translation>
    </message>
</context>
<context>
    <name>PTZPresetWidget</name>
    <message>
        <source>Form</source>
        <translation>预置点</translation>
    </message>
    <message>
        <source>set watch points</source>
        <translation>设置守望点</translation>
    </message>
    <message>
        <source>Call preset point</source>
        <translation>调用预置点</translation>
    </message>
    <message>
        <source>Add a preset point</source>
        <translation>添加预置点</translation>
    </message>
    <message>
        <source>Delete preset points</source>
        <translation>删除预置点</translation>
    </message>
    <message>
        <source>Preset point</source>
        <translation>预置点</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Please select a preset point</source>
        <translation>请选择一个预置点</translation>
    </message>
</context>
<context>
    <name>PTZ_ADV_Widget</name>
    <message>
        <source>Scan Begin</source>
        <translation>扫描开始</translation>
    </message>
    <message>
        <source>Scan End</source>
        <translation>扫描结束</translation>
    </message>
    <message>
        <source>Scan On</source>
        <translation>扫描开</translation>
    </message>
    <message>
        <source>Scan Off</source>
        <translation>扫描关</translation>
    </message>
    <message>
        <source>Orbit</source>
        <translation>轨迹</translation>
    </message>
    <message>
        <source>Black/White</source>
        <translation>黑白</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>彩色</translation>
    </message>
    <message>
        <source>B/W color auto</source>
        <translation>黑白彩色自动</translation>
    </message>
    <message>
        <source>Mirror Off</source>
        <translation>镜像关</translation>
    </message>
    <message>
        <source>Mirror On</source>
        <translation>镜像开</translation>
    </message>
    <message>
        <source>Freeze Off</source>
        <translation>冻结关</translation>
    </message>
    <message>
        <source>Freeze On</source>
        <translation>冻结开</translation>
    </message>
    <message>
        <source>Steps Off</source>
        <translation>数字变倍关</translation>
    </message>
    <message>
        <source>Steps On</source>
        <translation>数字变倍开</translation>
    </message>
    <message>
        <source>Screen Off</source>
        <translation>屏幕关</translation>
    </message>
    <message>
        <source>Screen On</source>
        <translation>屏幕开</translation>
    </message>
    <message>
        <source>Lumen Off</source>
        <translation>低照度关</translation>
    </message>
    <message>
        <source>Lumen On</source>
        <translation>低照度开</translation>
    </message>
    <message>
        <source>Illumination Off</source>
        <translation>照明关</translation>
    </message>
    <message>
        <source>Illumination On</source>
        <translation>照明开</translation>
    </message>
    <message>
        <source>White Balance Manual</source>
        <translation>手动白平衡</translation>
    </message>
    <message>
        <source>White Balance Auto</source>
        <translation>自动白平衡</translation>
    </message>
    <message>
        <source>Camer Reset</source>
        <translation>摄像机复位</translation>
    </message>
    <message>
        <source>Auto Focus Auto</source>
        <translation>自动聚焦</translation>
    </message>
    <message>
        <source>Auto Focus Manual</source>
        <translation>手动聚焦</translation>
    </message>
    <message>
        <source>Iris Auto</source>
        <translation>自动光圈</translation>
    </message>
    <message>
        <source>Iris Manual</source>
        <translation>手动光圈</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>Track On</source>
        <translation>跟踪开</translation>
    </message>
    <message>
        <source>Track Off</source>
        <translation>跟踪关</translation>
    </message>
    <message>
        <source>Path On</source>
        <translation>路径开</translation>
    </message>
    <message>
        <source>Path Off</source>
        <translation>路径关</translation>
    </message>
    <message>
        <source>WDR off</source>
        <translation>宽动态关</translation>
    </message>
    <message>
        <source>WDR on</source>
        <translation>宽动态开</translation>
    </message>
    <message>
        <source>PTZ Advanced</source>
        <translation>云台高级设置</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>Preset Number(1-255)</source>
        <translation>预置点编号(1-255)</translation>
    </message>
    <message>
        <source>Set/Call Preset</source>
        <translation>设置/调用预置点</translation>
    </message>
    <message>
        <source>Set Preset</source>
        <translation>设置预置点</translation>
    </message>
    <message>
        <source>Call Preset</source>
        <translation>调用预置点</translation>
    </message>
</context>
<context>
    <name>PTZ_CFG_Widget</name>
    <message>
        <source>PTZ Basic</source>
        <translation>云台基本设置</translation>
    </message>
    <message>
        <source>PTZ Protocol</source>
        <translation>云台协议</translation>
    </message>
    <message>
        <source>Address Port(1-255)</source>
        <translation>地址码(1-255)</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>波特率</translation>
    </message>
    <message>
        <source>Databits</source>
        <translation>数据位</translation>
    </message>
    <message>
        <source>Stopbits</source>
        <translation>停止位</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>校验</translation>
    </message>
    <message>
        <source>Data Control</source>
        <translation>流控</translation>
    </message>
    <message>
        <source>Boot action</source>
        <translation>开机动作</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>奇校验</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>偶校验</translation>
    </message>
    <message>
        <source>Hardware Control</source>
        <translation>硬件流控</translation>
    </message>
    <message>
        <source>Software Control</source>
        <translation>软件流控</translation>
    </message>
    <message>
        <source>No Action</source>
        <translation>无动作</translation>
    </message>
    <message>
        <source>Call Preset 1</source>
        <translation>调用预置点1</translation>
    </message>
</context>
<context>
    <name>PasswordModifyDlg</name>
    <message>
        <source>PasswordModifyDlg</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <source>用户名：</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>旧密码：</source>
        <translation>旧密码：</translation>
    </message>
    <message>
        <source>新密码：</source>
        <translation>新密码：</translation>
    </message>
    <message>
        <source>新密码确认：</source>
        <translation>新密码确认：</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>No local user</source>
        <translation>没有本地用户</translation>
    </message>
    <message>
        <source>error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>old password input error</source>
        <translation>旧密码输入错误</translation>
    </message>
    <message>
        <source>new password can&apos;t is empty</source>
        <translation>新密码不能为空</translation>
    </message>
    <message>
        <source>twice new password is different</source>
        <translation>两次输入的新密码不一致</translation>
    </message>
    <message>
        <source>modify password failed</source>
        <translation>修改密码失败</translation>
    </message>
    <message>
        <source>tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>modify password succeed</source>
        <translation>修改密码成功</translation>
    </message>
</context>
<context>
    <name>PresetNumberDlg</name>
    <message>
        <source>Preset Point</source>
        <translation>预置点</translation>
    </message>
</context>
<context>
    <name>PtzConfigPage</name>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>PtzTabs</name>
    <message>
        <source>The device did not take the command (error %1)</source>
        <translation>设备未执行该命令(错误%1)</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>QAddUserDlg</name>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>确认密码</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>邮箱</translation>
    </message>
    <message>
        <source>Usable</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Failed to create a new user, has been to the maximum number of users!</source>
        <translation>创建新用户失败，已达到最大用户数！</translation>
    </message>
    <message>
        <source>The username cannot be empty</source>
        <translation>用户名不能为空</translation>
    </message>
    <message>
        <source>Failed to create a new user, the user has been in existence!</source>
        <translation>创建新用户失败，该用户已存在！</translation>
    </message>
    <message>
        <source>The Password cannot be empty</source>
        <translation>密码不能为空</translation>
    </message>
    <message>
        <source>The password length is 8-16 digits, and contains at least two of uppercase, lowercase, and numbers. It cannot be q9031642 or Q9031642, which is similar to consecutive numbers.</source>
        <translation>密码长度为8-16位，至少包含大写字母、小写字母和数字中的两种，不能是q9031642或Q9031642等类似连续数字的密码。</translation>
    </message>
    <message>
        <source>Two input password is not the same!</source>
        <translation>两次输入的密码不一致！</translation>
    </message>
    <message>
        <source>Current password is as default</source>
        <translation>当前密码为默认密码</translation>
    </message>
    <message>
        <source>Please enter a legitimate Email address, </source>
        <translation>请输入合法的邮箱地址， </translation>
    </message>
    <message>
        <source>Please Login Device First!</source>
        <translation>请先登录设备！</translation>
    </message>
    <message>
        <source>Add User Fail</source>
        <translation>添加用户失败</translation>
    </message>
    <message>
        <source>Edit User Fail</source>
        <translation>编辑用户失败</translation>
    </message>
</context>
<context>
    <name>QAuthorityUserDlg</name>
    <message>
        <source>Local Authority</source>
        <translation>本地权限</translation>
    </message>
    <message>
        <source>Remote Authority</source>
        <translation>远程权限</translation>
    </message>
    <message>
        <source>System Config</source>
        <translation>系统配置</translation>
    </message>
    <message>
        <source>Record Contrl</source>
        <translation>录像控制</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>回放</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>云台控制</translation>
    </message>
    <message>
        <source>File Manager</source>
        <translation>文件管理</translation>
    </message>
    <message>
        <source>Record Back</source>
        <translation>录像备份</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>关机</translation>
    </message>
    <message>
        <source>Email Notify</source>
        <translation>邮件通知</translation>
    </message>
    <message>
        <source>Voice Talk</source>
        <translation>语音对讲</translation>
    </message>
    <message>
        <source>RS422 Out</source>
        <translation>RS422输出</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>告警输出</translation>
    </message>
    <message>
        <source>PTZContrl</source>
        <translation>云台控制</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Please Load Device First!</source>
        <translation>请先加载设备！</translation>
    </message>
    <message>
        <source>Authority change failure!</source>
        <translation>权限修改失败！</translation>
    </message>
</context>
<context>
    <name>QCtmIPAddressEdit</name>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>%1 is not a valid entry: each number is from 0 to 255</source>
        <translation>%1不是有效的输入：每个数字须在0到255之间</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The IP address is the same as the gateway</source>
        <translation>IP地址与网关相同</translation>
    </message>
    <message>
        <source>IP and Subnet mask is inconsistent,now use old settings!</source>
        <translation>IP与子网掩码不一致，现使用原设置！</translation>
    </message>
    <message>
        <source>IP address is invalid</source>
        <translation>IP地址无效</translation>
    </message>
    <message>
        <source>IPAddress</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>Input is not legal</source>
        <translation>输入不合法</translation>
    </message>
</context>
<context>
    <name>QEthernetCloudPwSet</name>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>PasswordComfirm</source>
        <translation>确认密码</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please enter your password</source>
        <translation>请输入密码</translation>
    </message>
    <message>
        <source>The length is 8-16 characters</source>
        <translation>长度为8-16个字符</translation>
    </message>
    <message>
        <source>Must contain numbers, letters(can not use special symbols)</source>
        <translation>必须包含数字和字母(不能使用特殊符号)</translation>
    </message>
    <message>
        <source>The secret of the two inputs is inconsistent</source>
        <translation>两次输入的密码不一致</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Please Login Device First!</source>
        <translation>请先登录设备！</translation>
    </message>
    <message>
        <source>Config Fail</source>
        <translation>配置失败</translation>
    </message>
    <message>
        <source>Config Success</source>
        <translation>配置成功</translation>
    </message>
</context>
<context>
    <name>QLineEditPassword</name>
    <message>
        <source>Show password</source>
        <translation>显示密码</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>隐藏密码</translation>
    </message>
</context>
<context>
    <name>QNvrWebMessageBox</name>
    <message>
        <source>QNvrWebMessageBox</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Memory allocation failed</source>
        <translation>申请内存失败</translation>
    </message>
    <message>
        <source>Wrong server address</source>
        <translation>服务器地址错误</translation>
    </message>
    <message>
        <source>The network is unstable, please try again</source>
        <translation>当前网络不稳定，请重试</translation>
    </message>
    <message>
        <source>Device not found</source>
        <translation>未找到此设备</translation>
    </message>
    <message>
        <source>The device is locked</source>
        <translation>设备被锁定</translation>
    </message>
    <message>
        <source>Wrong cloud platform account password, please recover it with the Pavolen App</source>
        <translation>云平台账号密码错误，请通过Pavolen App找回云平台账号密码</translation>
    </message>
    <message>
        <source>The log-in server timed out, please try again</source>
        <translation>登录服务器超时，请重试</translation>
    </message>
    <message>
        <source>The verification code is empty</source>
        <translation>验证码为空</translation>
    </message>
    <message>
        <source>Invalid session</source>
        <translation>无效的会话</translation>
    </message>
    <message>
        <source>Invalid random data</source>
        <translation>无效的随机数</translation>
    </message>
    <message>
        <source>The response timed out</source>
        <translation>响应超时</translation>
    </message>
    <message>
        <source>The cloud platform account is not registered, please register it with the Pavolen App</source>
        <translation>云平台账号未注册，请通过Pavolen App注册云平台账号</translation>
    </message>
    <message>
        <source>The version has stopped maintenance. Please go to </source>
        <translation>版本已停止维护，请前往</translation>
    </message>
    <message>
        <source>the official website</source>
        <translation>官网</translation>
    </message>
    <message>
        <source> to download the latest version</source>
        <translation>下载最新版本</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>The current number of previews is full</source>
        <translation>预览人数已满。</translation>
    </message>
    <message>
        <source>The current package does not support pavolen client usage</source>
        <translation>当前套餐不支持pavolen客户端使用</translation>
    </message>
    <message>
        <source>The traffic package is not activated. Activate the traffic package first</source>
        <translation>流量套餐未激活，请先激活流量套餐</translation>
    </message>
    <message>
        <source>The device is not activated. Contact the administrator to activate the device</source>
        <translation>设备未激活，请联系管理员激活设备</translation>
    </message>
    <message>
        <source>Insufficient remaining data of package (less than 300M)</source>
        <translation>套餐流量剩余不足(小于300M)</translation>
    </message>
    <message>
        <source>Less than 7 days left in package (less than 7 days)</source>
        <translation>套餐剩余天数不足(小于7天)</translation>
    </message>
    <message>
        <source>No in use data plan, please recharge before use</source>
        <translation>无在用流量套餐，请充值后使用</translation>
    </message>
</context>
<context>
    <name>QSynCnfMaintainSetting</name>
    <message>
        <source>System Manage</source>
        <translation>系统管理</translation>
    </message>
    <message>
        <source>Reboot Setup</source>
        <translation>重启设置</translation>
    </message>
    <message>
        <source>Everyday</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>HH:MM</source>
        <translation>HH:MM</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Simple Recovery</source>
        <translation>简单恢复</translation>
    </message>
    <message>
        <source>Recover system configuration except Network settings and cloud password settings</source>
        <translation>恢复除网络设置和云密码设置以外的系统配置</translation>
    </message>
    <message>
        <source>Full Recovery</source>
        <translation>完全恢复</translation>
    </message>
    <message>
        <source>Completely restore all system configuration to factory settings</source>
        <translation>将所有系统配置完全恢复为出厂设置</translation>
    </message>
    <message>
        <source>Config fail</source>
        <translation>配置失败</translation>
    </message>
    <message>
        <source>Config success</source>
        <translation>配置成功</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Restore the NVR&apos;s settings except the network and the cloud password?</source>
        <translation>是否恢复NVR除网络和云密码以外的设置？</translation>
    </message>
    <message>
        <source>Recovery failed</source>
        <translation>恢复失败</translation>
    </message>
    <message>
        <source>Recovery succeeded</source>
        <translation>恢复成功</translation>
    </message>
    <message>
        <source>Restore all of the NVR&apos;s settings to the factory settings?</source>
        <translation>是否将NVR的所有设置恢复为出厂设置？</translation>
    </message>
</context>
<context>
    <name>QSysCnfChannelSel</name>
    <message>
        <source>Channel Options</source>
        <translation>通道选择</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>QSysCnfChannelSel</source>
        <translation>通道选择</translation>
    </message>
</context>
<context>
    <name>QSysCnfEthernetSetting</name>
    <message>
        <source>Multiple IP Address Setting</source>
        <translation>多IP地址设置</translation>
    </message>
    <message>
        <source>LAN1</source>
        <translation>LAN1</translation>
    </message>
    <message>
        <source>LAN2</source>
        <translation>LAN2</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>ConflictSelf-adaption</source>
        <translation>冲突自适应</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC地址</translation>
    </message>
    <message>
        <source>Primary DNS</source>
        <translation>首选DNS</translation>
    </message>
    <message>
        <source>Secondary DNS</source>
        <translation>备用DNS</translation>
    </message>
    <message>
        <source>MTU setting</source>
        <translation>MTU设置</translation>
    </message>
    <message>
        <source>(500~1500)</source>
        <translation>(500~1500)</translation>
    </message>
    <message>
        <source>Device Cloud ID</source>
        <translation>设备云ID</translation>
    </message>
    <message>
        <source>Cloud State</source>
        <translation>云状态</translation>
    </message>
    <message>
        <source>Default Route</source>
        <translation>默认路由</translation>
    </message>
    <message>
        <source>Cloud password settings</source>
        <translation>云密码设置</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>The setting value is out of scope</source>
        <translation>设置值超出范围</translation>
    </message>
    <message>
        <source>The IP address can not be empty</source>
        <translation>IP地址不能为空</translation>
    </message>
    <message>
        <source>The Subnet mask can not be empty</source>
        <translation>子网掩码不能为空</translation>
    </message>
    <message>
        <source>The Gateway can not be empty</source>
        <translation>网关不能为空</translation>
    </message>
    <message>
        <source>The IP address is the same as the gateway</source>
        <translation>IP地址与网关相同</translation>
    </message>
    <message>
        <source>Input is not legal</source>
        <translation>输入不合法</translation>
    </message>
    <message>
        <source>The Primary DNS can not be empty</source>
        <translation>首选DNS不能为空</translation>
    </message>
    <message>
        <source>The Secondary DNS can not be empty</source>
        <translation>备用DNS不能为空</translation>
    </message>
    <message>
        <source>LAN1  IP and Subnet mask is inconsistent,now use old settings!</source>
        <translation>LAN1的IP与子网掩码不一致，现使用原设置！</translation>
    </message>
    <message>
        <source>LAN1 IP address is invalid</source>
        <translation>LAN1的IP地址无效</translation>
    </message>
    <message>
        <source>LAN2 IP and Subnet mask is inconsistent,now use old settings!</source>
        <translation>LAN2的IP与子网掩码不一致，现使用原设置！</translation>
    </message>
    <message>
        <source>LAN2 IP address is invalid</source>
        <translation>LAN2的IP地址无效</translation>
    </message>
    <message>
        <source>The LAN1 IP address is the same as LAN2 IP address</source>
        <translation>LAN1的IP地址与LAN2的IP地址相同</translation>
    </message>
    <message>
        <source>The length is 8-16 characters,
Must contain numbers, letters (can not use special symbols)</source>
        <translation>长度为8-16个字符，
必须包含数字和字母(不能使用特殊符号)</translation>
    </message>
</context>
<context>
    <name>QSysCnfGB28181Setting</name>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Default NetWork</source>
        <translation>默认网络</translation>
    </message>
    <message>
        <source>LAN1</source>
        <translation>LAN1</translation>
    </message>
    <message>
        <source>LAN2</source>
        <translation>LAN2</translation>
    </message>
    <message>
        <source>ProtoCol</source>
        <translation>协议</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>Stream Type</source>
        <translation>码流类型</translation>
    </message>
    <message>
        <source>Main stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Substream</source>
        <translation>子码流</translation>
    </message>
    <message>
        <source>Local SIP port(1025-65535)</source>
        <translation>本地SIP端口(1025-65535)</translation>
    </message>
    <message>
        <source>SIP Server ID</source>
        <translation>SIP服务器ID</translation>
    </message>
    <message>
        <source>SIP Server Domain</source>
        <translation>SIP服务器域</translation>
    </message>
    <message>
        <source>SIP Server IP Address</source>
        <translation>SIP服务器IP地址</translation>
    </message>
    <message>
        <source>SIP Server Port(1-65535)</source>
        <translation>SIP服务器端口(1-65535)</translation>
    </message>
    <message>
        <source>SIP User Authentication ID</source>
        <translation>SIP用户认证ID</translation>
    </message>
    <message>
        <source>SIP User Authentication Password</source>
        <translation>SIP用户认证密码</translation>
    </message>
    <message>
        <source>Regist Expires Date(100-100000)</source>
        <translation>注册有效期(100-100000)</translation>
    </message>
    <message>
        <source>Heart beating cycle(5-3600)</source>
        <translation>心跳周期(5-3600)</translation>
    </message>
    <message>
        <source>Max hearbeat timeout times(3-255)</source>
        <translation>最大心跳超时次数(3-255)</translation>
    </message>
    <message>
        <source>Video  channel</source>
        <translation>视频通道</translation>
    </message>
    <message>
        <source>Alarm  input</source>
        <translation>告警输入</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Video channel SIP ID</source>
        <translation>视频通道SIP ID</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Channel report</source>
        <translation>通道上报</translation>
    </message>
    <message>
        <source>Alarm input channel</source>
        <translation>告警输入通道</translation>
    </message>
    <message>
        <source>Alarm input SIP ID</source>
        <translation>告警输入SIP ID</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Please enter a valid:Local SIP port</source>
        <translation>请输入有效的：本地SIP端口</translation>
    </message>
    <message>
        <source>Please enter a valid:SIP Server ID</source>
        <translation>请输入有效的：SIP服务器ID</translation>
    </message>
    <message>
        <source>Please enter a valid:SIP Server Domain</source>
        <translation>请输入有效的：SIP服务器域</translation>
    </message>
    <message>
        <source>Please enter a valid:SIP Server IP Address</source>
        <translation>请输入有效的：SIP服务器IP地址</translation>
    </message>
    <message>
        <source>Please enter a valid:SIP Server port</source>
        <translation>请输入有效的：SIP服务器端口</translation>
    </message>
    <message>
        <source>Please enter a valid:SIP User Auth ID</source>
        <translation>请输入有效的：SIP用户认证ID</translation>
    </message>
    <message>
        <source>Please enter a valid:SIP User Auth Password</source>
        <translation>请输入有效的：SIP用户认证密码</translation>
    </message>
    <message>
        <source>Please enter a valid:Regist Expires Date</source>
        <translation>请输入有效的：注册有效期</translation>
    </message>
    <message>
        <source>Please enter a valid:Heart beating cycle</source>
        <translation>请输入有效的：心跳周期</translation>
    </message>
    <message>
        <source>Please enter a valid:Max heartbeat timeout times</source>
        <translation>请输入有效的：最大心跳超时次数</translation>
    </message>
    <message>
        <source>Please enter a valid:Video channel SIP ID</source>
        <translation>请输入有效的：视频通道SIP ID</translation>
    </message>
    <message>
        <source>Please enter a valid:Alarm input SIP ID</source>
        <translation>请输入有效的：告警输入SIP ID</translation>
    </message>
</context>
<context>
    <name>QSysCnfGeneralSetting</name>
    <message>
        <source>Transparency</source>
        <translation>透明度</translation>
    </message>
    <message>
        <source>Opaque</source>
        <translation>不透明</translation>
    </message>
    <message>
        <source>Translucent</source>
        <translation>半透明</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>透明</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>设备ID</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Wizard For Startup</source>
        <translation>开机向导</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
</context>
<context>
    <name>QSysCnfPeripheralSetting</name>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Being Written</source>
        <translation>正在写入</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>异常</translation>
    </message>
    <message>
        <source>Caveat</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Disk Sleep</source>
        <translation>磁盘休眠</translation>
    </message>
    <message>
        <source>Waiting for formatting</source>
        <translation>等待格式化</translation>
    </message>
    <message>
        <source>Formating</source>
        <translation>正在格式化</translation>
    </message>
    <message>
        <source>Formation finished</source>
        <translation>格式化完成</translation>
    </message>
    <message>
        <source>Formation Failed</source>
        <translation>格式化失败</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Used Space</source>
        <translation>已用空间</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>容量</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Disk Full</source>
        <translation>磁盘满时</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>覆盖</translation>
    </message>
    <message>
        <source>Stop Record</source>
        <translation>停止录像</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>格式化</translation>
    </message>
    <message>
        <source>HDD</source>
        <translation>硬盘</translation>
    </message>
    <message>
        <source>Smart Coverage</source>
        <translation>智能覆盖</translation>
    </message>
    <message>
        <source>Please select a device</source>
        <translation>请选择一个设备</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Formating will Erase All Data in Selected Partition,Sure to Format?</source>
        <translation>格式化将清除所选分区的所有数据，确定格式化吗？</translation>
    </message>
</context>
<context>
    <name>QSysCnfPreviewSetting</name>
    <message>
        <source>Left-Top</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>Left-Bott</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>Right-Top</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>Right-Bott</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>IP Channel</source>
        <translation>IP通道</translation>
    </message>
    <message>
        <source>OSD Display</source>
        <translation>OSD显示</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Overlying Info</source>
        <translation>叠加信息</translation>
    </message>
    <message>
        <source>No overlying</source>
        <translation>不叠加</translation>
    </message>
    <message>
        <source>Overlying Resolution</source>
        <translation>叠加分辨率</translation>
    </message>
    <message>
        <source>Overlying Bitrate</source>
        <translation>叠加码率</translation>
    </message>
    <message>
        <source>Overlying Resolution and Bitrate</source>
        <translation>叠加分辨率和码率</translation>
    </message>
    <message>
        <source>Title Position</source>
        <translation>标题位置</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Time Position</source>
        <translation>时间位置</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>时间格式</translation>
    </message>
    <message>
        <source>Show Week</source>
        <translation>显示星期</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Channel Name-Channel options</source>
        <translation>通道名称-通道选择</translation>
    </message>
    <message>
        <source>Preview-Channel options</source>
        <translation>预览-通道选择</translation>
    </message>
    <message>
        <source>The time and title must be in a different horizontal position!</source>
        <translation>时间和标题必须位于不同的水平位置！</translation>
    </message>
    <message>
        <source>Maximum support input Two hundred and fifty-five bytes,
one chinese character is two bytes.</source>
        <translation>最多支持输入255个字节，
一个汉字占两个字节。</translation>
    </message>
    <message>
        <source>The settings of channel %1 are still being read, please apply again</source>
        <translation>通道%1的设置仍在读取中，请再次应用</translation>
    </message>
</context>
<context>
    <name>QSysCnfRecordPlan</name>
    <message>
        <source>IP Channel</source>
        <translation>IP通道</translation>
    </message>
    <message>
        <source>NoRecord</source>
        <translation>不录像</translation>
    </message>
    <message>
        <source>TimeRecord</source>
        <translation>定时录像</translation>
    </message>
    <message>
        <source>Copy Setting to</source>
        <translation>复制设置到</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>所有通道</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
</context>
<context>
    <name>QSysCnfStreamSetting</name>
    <message>
        <source>IP Channel</source>
        <translation>IP通道</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>子码流</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>编码格式</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Bitrate Control</source>
        <translation>码率控制</translation>
    </message>
    <message>
        <source>I frame Interval</source>
        <translation>I帧间隔</translation>
    </message>
    <message>
        <source>Bit Rate(kbps)</source>
        <translation>码率(kbps)</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>帧率</translation>
    </message>
    <message>
        <source>[1~200]</source>
        <translation>[1~200]</translation>
    </message>
    <message>
        <source>[200~8000]</source>
        <translation>[200~8000]</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Locked Config</source>
        <translation>锁定配置</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Stream Setting-Channel options</source>
        <translation>码流设置-通道选择</translation>
    </message>
    <message>
        <source>Input data is not legal!</source>
        <translation>输入的数据不合法！</translation>
    </message>
    <message>
        <source>The settings of channel %1 are still being read, please apply again</source>
        <translation>通道%1的设置仍在读取中，请再次应用</translation>
    </message>
</context>
<context>
    <name>QSysCnfSystemInfo</name>
    <message>
        <source>Basic Infomation</source>
        <translation>基本信息</translation>
    </message>
    <message>
        <source>Product Model</source>
        <translation>产品型号</translation>
    </message>
    <message>
        <source>Cloud ID</source>
        <translation>云ID</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Sofware Version</source>
        <translation>软件版本</translation>
    </message>
    <message>
        <source>Hardware Version</source>
        <translation>硬件版本</translation>
    </message>
    <message>
        <source>Telnet Port</source>
        <translation>Telnet端口</translation>
    </message>
    <message>
        <source>Get more Information</source>
        <translation>获取更多信息</translation>
    </message>
    <message>
        <source>Follow the Public WeChat</source>
        <translation>关注微信公众号</translation>
    </message>
    <message>
        <source>Phone Monitoring</source>
        <translation>手机监控</translation>
    </message>
    <message>
        <source>Scan QR code Download APP,
get the device ID</source>
        <translation>扫描二维码下载APP，
获取设备ID</translation>
    </message>
</context>
<context>
    <name>QSysCnfTimeSetting</name>
    <message>
        <source>Date TimeZone NTP Set</source>
        <translation>日期、时区和NTP设置</translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation>日期格式</translation>
    </message>
    <message>
        <source>System Time</source>
        <translation>系统时间</translation>
    </message>
    <message>
        <source>Time Zone Set</source>
        <translation>时区设置</translation>
    </message>
    <message>
        <source>(GMT)Dublin,London,Lisbon,Casablanca</source>
        <translation>(GMT)都柏林，伦敦，里斯本，卡萨布兰卡</translation>
    </message>
    <message>
        <source>(GMT+01:00)Amsterdam,Berlin,Madrid,Paris,Rome</source>
        <translation>(GMT+01:00)阿姆斯特丹，柏林，马德里，巴黎，罗马</translation>
    </message>
    <message>
        <source>(GMT+02:00)Athens,Jerusalem,Cairo,South Africa,Warsaw</source>
        <translation>(GMT+02:00)雅典，耶路撒冷，开罗，南非，华沙</translation>
    </message>
    <message>
        <source>(GMT+03:00)Baghdad,Kuwait,Riyadh,Moscow</source>
        <translation>(GMT+03:00)巴格达，科威特，利雅得，莫斯科</translation>
    </message>
    <message>
        <source>(GMT+03:30)Tehran</source>
        <translation>(GMT+03:30)德黑兰</translation>
    </message>
    <message>
        <source>(GMT+04:00)Caucasian standard time,Abu Dhabi,Baku</source>
        <translation>(GMT+04:00)高加索标准时间，阿布扎比，巴库</translation>
    </message>
    <message>
        <source>(GMT+4:30)Kabul</source>
        <translation>(GMT+4:30)喀布尔</translation>
    </message>
    <message>
        <source>(GMT+05:00)in Fort Ye Catherine,Islamabad,Karachi</source>
        <translation>(GMT+05:00)叶卡捷琳堡，伊斯兰堡，卡拉奇</translation>
    </message>
    <message>
        <source>(GMT+05:30)Mumbai,Calcutta,Madras,New Delhi</source>
        <translation>(GMT+05:30)孟买，加尔各答，马德拉斯，新德里</translation>
    </message>
    <message>
        <source>(GMT+05:45)Kathmandu</source>
        <translation>(GMT+05:45)加德满都</translation>
    </message>
    <message>
        <source>(GMT+06:00)Almaty,Colombo Dhaka,Novosibirsk</source>
        <translation>(GMT+06:00)阿拉木图，科伦坡，达卡，新西伯利亚</translation>
    </message>
    <message>
        <source>(GMT+06:30)Yangon</source>
        <translation>(GMT+06:30)仰光</translation>
    </message>
    <message>
        <source>(GMT+07:00)Bangkok,Hanoi,Jakarta</source>
        <translation>(GMT+07:00)曼谷，河内，雅加达</translation>
    </message>
    <message>
        <source>(GMT+08:00)Beijing,Kuala Lumpur,Singapore</source>
        <translation>(GMT+08:00)北京，吉隆坡，新加坡</translation>
    </message>
    <message>
        <source>(GMT+09:00)Osaka,Sapporo,Seoul,Tokyo,Yakutsk</source>
        <translation>(GMT+09:00)大阪，札幌，首尔，东京，雅库茨克</translation>
    </message>
    <message>
        <source>(GMT+09:30)Adelaide,Darwin</source>
        <translation>(GMT+09:30)阿德莱德，达尔文</translation>
    </message>
    <message>
        <source>(GMT+10:00)Canberra,Guam,Melbourne,Sydney,Vladivostok</source>
        <translation>(GMT+10:00)堪培拉，关岛，墨尔本，悉尼，符拉迪沃斯托克</translation>
    </message>
    <message>
        <source>(GMT+11:00)Magadan,New Caledonia,Solomon Islands</source>
        <translation>(GMT+11:00)马加丹，新喀里多尼亚，所罗门群岛</translation>
    </message>
    <message>
        <source>(GMT+12:00)Oakland,Wellington,Fiji,Marshall Islands</source>
        <translation>(GMT+12:00)奥克兰，惠灵顿，斐济，马绍尔群岛</translation>
    </message>
    <message>
        <source>(GMT+13:00)Nukualofa,the Samoa Islands</source>
        <translation>(GMT+13:00)努库阿洛法，萨摩亚群岛</translation>
    </message>
    <message>
        <source>(GMT-12:00)on the west,Eniwetok</source>
        <translation>(GMT-12:00)日界线西，埃尼威托克岛</translation>
    </message>
    <message>
        <source>(GMT-11:00)Midway Islands,Samoa Islands</source>
        <translation>(GMT-11:00)中途岛，萨摩亚群岛</translation>
    </message>
    <message>
        <source>(GMT-10:00) Hawaii</source>
        <translation>(GMT-10:00)夏威夷</translation>
    </message>
    <message>
        <source>(GMT-9:00)Alaska</source>
        <translation>(GMT-9:00)阿拉斯加</translation>
    </message>
    <message>
        <source>(GMT-8:00)Pacific time(USA and Canada),Warner</source>
        <translation>(GMT-8:00)太平洋时间(美国和加拿大)，蒂华纳</translation>
    </message>
    <message>
        <source>(GMT-7:00)mountain time(USA and Canada) Arizona</source>
        <translation>(GMT-7:00)山地时间(美国和加拿大)，亚利桑那</translation>
    </message>
    <message>
        <source>(GMT-6:00)Central time(USA and Canada),Mexico City</source>
        <translation>(GMT-6:00)中部时间(美国和加拿大)，墨西哥城</translation>
    </message>
    <message>
        <source>(GMT-5:00)Eastern time(U.S. and Canada),Bogota</source>
        <translation>(GMT-5:00)东部时间(美国和加拿大)，波哥大</translation>
    </message>
    <message>
        <source>(GMT-4:30)Caracas</source>
        <translation>(GMT-4:30)加拉加斯</translation>
    </message>
    <message>
        <source>(GMT-4:00)The Atlantic time(Canada),La Paz</source>
        <translation>(GMT-4:00)大西洋时间(加拿大)，拉巴斯</translation>
    </message>
    <message>
        <source>(GMT-3:30)Newfoundland</source>
        <translation>(GMT-3:30)纽芬兰</translation>
    </message>
    <message>
        <source>(GMT-3:00)Brasilia,Buenos Aires,Georgetown</source>
        <translation>(GMT-3:00)巴西利亚，布宜诺斯艾利斯，乔治敦</translation>
    </message>
    <message>
        <source>(GMT-2:00)In the Atlantic,ascension islands, the island of St.Helena</source>
        <translation>(GMT-2:00)中大西洋，阿森松岛，圣赫勒拿岛</translation>
    </message>
    <message>
        <source>(GMT-1:00)The fast islands,Cape Verde Islands</source>
        <translation>(GMT-1:00)亚速尔群岛，佛得角群岛</translation>
    </message>
    <message>
        <source>Usable DST</source>
        <translation>启用夏令时</translation>
    </message>
    <message>
        <source>January</source>
        <translation>一月</translation>
    </message>
    <message>
        <source>February</source>
        <translation>二月</translation>
    </message>
    <message>
        <source>March</source>
        <translation>三月</translation>
    </message>
    <message>
        <source>April</source>
        <translation>四月</translation>
    </message>
    <message>
        <source>May</source>
        <translation>五月</translation>
    </message>
    <message>
        <source>June</source>
        <translation>六月</translation>
    </message>
    <message>
        <source>July</source>
        <translation>七月</translation>
    </message>
    <message>
        <source>August</source>
        <translation>八月</translation>
    </message>
    <message>
        <source>September</source>
        <translation>九月</translation>
    </message>
    <message>
        <source>October</source>
        <translation>十月</translation>
    </message>
    <message>
        <source>November</source>
        <translation>十一月</translation>
    </message>
    <message>
        <source>December</source>
        <translation>十二月</translation>
    </message>
    <message>
        <source>First</source>
        <translation>第一个</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>第二个</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>第三个</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>第四个</translation>
    </message>
    <message>
        <source>Finally</source>
        <translation>最后一个</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>HH:MM</source>
        <translation>HH:MM</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Clock Adjust</source>
        <translation>时钟调整</translation>
    </message>
    <message>
        <source>Delayed</source>
        <translation>推迟</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>提前</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>NVR clock adjustment can not be less than or equal to zero!</source>
        <translation>NVR时钟调整值不能小于或等于零！</translation>
    </message>
    <message>
        <source>NVR clock adjustment can not be greater than 60 minutes!</source>
        <translation>NVR时钟调整值不能大于60分钟！</translation>
    </message>
    <message>
        <source>Time Config Fail!</source>
        <translation>时间配置失败！</translation>
    </message>
</context>
<context>
    <name>QSysCnfUserSetting</name>
    <message>
        <source>Serial Number</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Usable</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>权限</translation>
    </message>
    <message>
        <source>Locate</source>
        <translation>本地</translation>
    </message>
    <message>
        <source>Remote</source>
        <translation>远程</translation>
    </message>
    <message>
        <source>NVR Locate</source>
        <translation>NVR本地</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Cannot delete online users!</source>
        <translation>不能删除在线用户！</translation>
    </message>
    <message>
        <source>Delete User Fail</source>
        <translation>删除用户失败</translation>
    </message>
    <message>
        <source>Please select a user first!</source>
        <translation>请先选择一个用户！</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Main Stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Main Strem</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Video And Audio</source>
        <translation>音视频</translation>
    </message>
    <message>
        <source>passive</source>
        <translation>被动</translation>
    </message>
    <message>
        <source>active</source>
        <translation>主动</translation>
    </message>
    <message>
        <source>day and night</source>
        <translation>日夜</translation>
    </message>
    <message>
        <source>Manual mode</source>
        <translation>手动模式</translation>
    </message>
    <message>
        <source>Inverse passive</source>
        <translation>反向被动</translation>
    </message>
    <message>
        <source>Soft photosensitive</source>
        <translation>软光敏</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Port 1</source>
        <translation>端口1</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>子码流</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>1 minutes</source>
        <translation>1分钟</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10分钟</translation>
    </message>
    <message>
        <source>20 minutes</source>
        <translation>20分钟</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30分钟</translation>
    </message>
    <message>
        <source>40 minutes</source>
        <translation>40分钟</translation>
    </message>
    <message>
        <source>50 minutes</source>
        <translation>50分钟</translation>
    </message>
    <message>
        <source>60 minutes</source>
        <translation>60分钟</translation>
    </message>
    <message>
        <source>120 minutes</source>
        <translation>120分钟</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>客户端模式</translation>
    </message>
    <message>
        <source>Unencrypted</source>
        <translation>不加密</translation>
    </message>
    <message>
        <source>SD1,SD2,USB storage</source>
        <translation>SD1,SD2,USB存储</translation>
    </message>
    <message>
        <source>SD1,USB,SD2 storage</source>
        <translation>SD1,USB,SD2存储</translation>
    </message>
    <message>
        <source>SD2,SD1,USB storage</source>
        <translation>SD2,SD1,USB存储</translation>
    </message>
    <message>
        <source>SD2,USB,SD1 storage</source>
        <translation>SD2,USB,SD1存储</translation>
    </message>
    <message>
        <source>USB,SD1,SD2 storage</source>
        <translation>USB,SD1,SD2存储</translation>
    </message>
    <message>
        <source>USB,SD2,SD1 storage</source>
        <translation>USB,SD2,SD1存储</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止录像</translation>
    </message>
    <message>
        <source>Overlay Write</source>
        <translation>覆盖写入</translation>
    </message>
    <message>
        <source>10 Minutes</source>
        <translation>10分钟</translation>
    </message>
    <message>
        <source>20 Minutes</source>
        <translation>20分钟</translation>
    </message>
    <message>
        <source>30 Minutes</source>
        <translation>30分钟</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓拍</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>夜晚</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>白天</translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation>室内</translation>
    </message>
    <message>
        <source>outdoor</source>
        <translation>室外</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>自动白平衡</translation>
    </message>
    <message>
        <source>Locke White Balance</source>
        <translation>锁定白平衡</translation>
    </message>
    <message>
        <source>Incandescent lamp</source>
        <translation>白炽灯</translation>
    </message>
    <message>
        <source>Diurnal lamp</source>
        <translation>日光灯</translation>
    </message>
    <message>
        <source>Warm light lamp</source>
        <translation>暖光灯</translation>
    </message>
    <message>
        <source>Tungsten lamp</source>
        <translation>钨丝灯</translation>
    </message>
    <message>
        <source>Manual White Balance</source>
        <translation>手动白平衡</translation>
    </message>
    <message>
        <source>According To Time</source>
        <translation>按时间</translation>
    </message>
</context>
<context>
    <name>RecordDownload</name>
    <message>
        <source>prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Please select the device to operate</source>
        <translation>请选择要操作的设备</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Video is downloading, please wait for the download to finish.</source>
        <translation>正在下载录像，请等待下载完成。</translation>
    </message>
    <message>
        <source>Start time can not be greater than the end time.</source>
        <translation>开始时间不能大于结束时间。</translation>
    </message>
    <message>
        <source>Cross-day download is not currently supported.</source>
        <translation>暂不支持跨天下载。</translation>
    </message>
    <message>
        <source>Stop playback and start downloading videos?</source>
        <translation>是否停止回放并开始下载录像？</translation>
    </message>
    <message>
        <source>Start download</source>
        <translation>开始下载</translation>
    </message>
    <message>
        <source>Download failed, please download again!</source>
        <translation>下载失败，请重新下载！</translation>
    </message>
    <message>
        <source>Failed to create file directory</source>
        <translation>创建文件目录失败</translation>
    </message>
    <message>
        <source>download is over</source>
        <translation>下载结束</translation>
    </message>
    <message>
        <source>Download success!</source>
        <translation>下载成功！</translation>
    </message>
    <message>
        <source>Download finished...</source>
        <translation>下载完成...</translation>
    </message>
    <message>
        <source>There is no video in this time period.</source>
        <translation>该时间段内没有录像。</translation>
    </message>
    <message>
        <source>downloading...</source>
        <translation>正在下载...</translation>
    </message>
    <message>
        <source>Download finished...100%</source>
        <translation>下载完成...100%</translation>
    </message>
    <message>
        <source>The maximum number of connections has been reached</source>
        <translation>已达到最大连接数</translation>
    </message>
    <message>
        <source>No record!</source>
        <translation>没有录像！</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>下载失败</translation>
    </message>
</context>
<context>
    <name>RecordSchedule</name>
    <message>
        <source>Form</source>
        <translation>录像计划</translation>
    </message>
    <message>
        <source>Add Strategy</source>
        <translation>添加策略</translation>
    </message>
    <message>
        <source>Delete Strategy</source>
        <translation>删除策略</translation>
    </message>
    <message>
        <source>  Record Device</source>
        <translation>  录像设备</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>  Record time</source>
        <translation>  录像时间</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>全天</translation>
    </message>
    <message>
        <source>Workday</source>
        <translation>工作日</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Drag up the time period for removal</source>
        <translation>向上拖动时间段可将其删除</translation>
    </message>
    <message>
        <source>Record strategy</source>
        <translation>录像策略</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>The strategy name is too long, please enter a shorter name</source>
        <translation>策略名称过长，请输入较短的名称</translation>
    </message>
    <message>
        <source>The strategy is in the record, are you sure you want to delete it?</source>
        <translation>该策略正在录像，确定要删除吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this strategy?</source>
        <translation>确定要删除该策略吗？</translation>
    </message>
    <message>
        <source>Please select the device you want to delete!</source>
        <translation>请选择要删除的设备！</translation>
    </message>
    <message>
        <source>Please add at least one device</source>
        <translation>请至少添加一个设备</translation>
    </message>
    <message>
        <source>Please add at least one video save path</source>
        <translation>请至少添加一个录像存储路径</translation>
    </message>
    <message>
        <source>Stop record</source>
        <translation>停止录像</translation>
    </message>
    <message>
        <source>Start record</source>
        <translation>开始录像</translation>
    </message>
    <message>
        <source>There is not enough storage space to save the video file.</source>
        <translation>存储空间不足，无法保存录像文件。</translation>
    </message>
    <message>
        <source>There is not enough disk space, the video will stop.</source>
        <translation>磁盘空间不足，录像将停止。</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Unknown device</source>
        <translation>未知设备</translation>
    </message>
    <message>
        <source>%1 - channel %2</source>
        <translation>%1 - 通道 %2</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>channel %1</source>
        <translation>通道 %1</translation>
    </message>
    <message>
        <source>Started, outside its record time now</source>
        <translation>已启动，当前不在录像时间内</translation>
    </message>
    <message>
        <source>Waiting: the save path %1 is not available or takes no files; recording goes on when it is back</source>
        <translation>等待中：存储路径 %1 不可用或无法写入文件；恢复后继续录像</translation>
    </message>
    <message>
        <source>Recording to %1, %2 of %3 devices recording</source>
        <translation>正在录像到 %1，%3 个设备中 %2 个在录像</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>录像中</translation>
    </message>
    <message>
        <source>Not recording now</source>
        <translation>当前未录像</translation>
    </message>
    <message>
        <source>Offline: recording goes on when the device is back</source>
        <translation>离线：设备恢复后继续录像</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1（未找到）</translation>
    </message>
    <message>
        <source>Not found: no device in the device list has this serial number, type and channel. Delete it and add the device again.</source>
        <translation>未找到：设备列表中没有此序列号、类型和通道的设备。请删除后重新添加设备。</translation>
    </message>
    <message>
        <source>%1 (no serial number)</source>
        <translation>%1（无序列号）</translation>
    </message>
    <message>
        <source>Added before the device told its serial number, and several devices could be meant: it records once its device is known.</source>
        <translation>添加时设备尚未告知序列号，可能对应多个设备：确定设备后即开始录像。</translation>
    </message>
    <message>
        <source>%1 (cannot write)</source>
        <translation>%1（无法写入）</translation>
    </message>
    <message>
        <source>Its recording cannot be written to the save path.</source>
        <translation>其录像无法写入存储路径。</translation>
    </message>
    <message>
        <source>%1 (writes nothing)</source>
        <translation>%1（未写入数据）</translation>
    </message>
    <message>
        <source>Nothing of its recording has reached the save path for a while.</source>
        <translation>一段时间以来其录像没有写入存储路径。</translation>
    </message>
    <message>
        <source>The strategy &quot;%1&quot; cannot record: its save path %2 is not available or takes no files. It records again by itself when the path is back.</source>
        <translation>策略“%1”无法录像：其存储路径 %2 不可用或无法写入文件。路径恢复后将自动继续录像。</translation>
    </message>
    <message>
        <source>The strategy &quot;%1&quot; cannot write the recording of %2 to %3; it tries again by itself.</source>
        <translation>策略“%1”无法将 %2 的录像写入 %3；将自动重试。</translation>
    </message>
    <message>
        <source>Not started at start-up: none of its save paths is available with room</source>
        <translation>启动时未开启：其存储路径均不可用或空间不足</translation>
    </message>
    <message>
        <source>The strategy %1 was not started: none of its save paths is available with room. Free some space or choose another save path, then switch it on.</source>
        <translation>策略 %1 未启动：其存储路径均不可用或空间不足。请释放空间或选择其他存储路径，然后再开启。</translation>
    </message>
    <message>
        <source>Strategy &quot;%1&quot; stopped.</source>
        <translation>策略“%1”已停止。</translation>
    </message>
    <message>
        <source>Strategy &quot;%1&quot; stopped, save path %2.</source>
        <translation>策略“%1”已停止，存储路径 %2。</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>已停止：%1</translation>
    </message>
</context>
<context>
    <name>RecordWnd</name>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>Record Backup</source>
        <translation>录像备份</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Download Progress:</source>
        <translation>下载进度：</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>开始下载</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>结束下载</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Frame skip</source>
        <translation>单帧</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快放</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>慢放</translation>
    </message>
    <message>
        <source>Ordinary</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>告警</translation>
    </message>
    <message>
        <source>Vehicle shape</source>
        <translation>车形</translation>
    </message>
    <message>
        <source>Human shape</source>
        <translation>人形</translation>
    </message>
    <message>
        <source>License plate</source>
        <translation>车牌</translation>
    </message>
    <message>
        <source>Human face</source>
        <translation>人脸</translation>
    </message>
    <message>
        <source>animal</source>
        <translation>动物</translation>
    </message>
    <message>
        <source>high altitude parabola</source>
        <translation>高空抛物</translation>
    </message>
    <message>
        <source>Current Device:</source>
        <translation>当前设备：</translation>
    </message>
    <message>
        <source>Inquire</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>Front end video</source>
        <translation>前端录像</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Timed video</source>
        <translation>定时录像</translation>
    </message>
    <message>
        <source>IO alarm</source>
        <translation>IO告警</translation>
    </message>
    <message>
        <source>Motion Detection</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Audio and video</source>
        <translation>音视频</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Main stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Sub-stream</source>
        <translation>子码流</translation>
    </message>
    <message>
        <source>Ascending sort</source>
        <translation>升序</translation>
    </message>
    <message>
        <source>Descending sort</source>
        <translation>降序</translation>
    </message>
    <message>
        <source>prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The maximum number of connections has been reached</source>
        <translation>已达到最大连接数</translation>
    </message>
    <message>
        <source>No record!</source>
        <translation>没有录像！</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Failed to create file directory</source>
        <translation>创建文件目录失败</translation>
    </message>
    <message>
        <source>Save path:%1</source>
        <translation>保存路径：%1</translation>
    </message>
    <message>
        <source>Video is downloading, please stop downloading video first.</source>
        <translation>正在下载录像，请先停止下载。</translation>
    </message>
    <message>
        <source>Local video playback failed</source>
        <translation>本地录像回放失败</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>The playback data has ended and the video has been broadcast to the last time / latest time of the video on that day</source>
        <translation>回放数据已结束，录像已播放到当天录像的最后时间/最新时间</translation>
    </message>
    <message>
        <source>Failed to get playback data, locate and play a video at a certain time on a certain day, no video at that time and no video at subsequent times.</source>
        <translation>获取回放数据失败：定位到某天某一时间播放录像，该时间及之后均无录像。</translation>
    </message>
    <message>
        <source>The total number of playback channels is full. The number of remote playback channels supported by the current NVR model has reached the upper limit.</source>
        <translation>回放总路数已满，当前NVR型号支持的远程回放路数已达上限。</translation>
    </message>
    <message>
        <source>No remote permissions, the logged in user does not have corresponding remote permissions</source>
        <translation>无远程权限，当前登录用户没有相应的远程权限</translation>
    </message>
    <message>
        <source>The device support simultaneous playback channels number is full</source>
        <translation>设备支持的同时回放路数已满</translation>
    </message>
    <message>
        <source>The current number of previews is full</source>
        <translation>预览人数已满。</translation>
    </message>
    <message>
        <source>Please select the device to operate</source>
        <translation>请选择要操作的设备</translation>
    </message>
    <message>
        <source>The device is not connected to a hard disk</source>
        <translation>设备未接硬盘</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>No video playback permission</source>
        <translation>没有录像回放权限</translation>
    </message>
    <message>
        <source>The device is offline</source>
        <translation>设备已离线</translation>
    </message>
</context>
<context>
    <name>RegionCrossFrame</name>
    <message>
        <source>Region</source>
        <translation>区域入侵</translation>
    </message>
    <message>
        <source>CrossBoundary</source>
        <translation>越界</translation>
    </message>
</context>
<context>
    <name>RemoteCfg_Widget</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Configuration failure</source>
        <translation>配置失败</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Configuration success</source>
        <translation>配置成功</translation>
    </message>
    <message>
        <source>success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Configuration successe</source>
        <translation>配置成功</translation>
    </message>
    <message>
        <source>Configuration failed</source>
        <translation>配置失败</translation>
    </message>
    <message>
        <source>Configuration successful</source>
        <translation>配置成功</translation>
    </message>
    <message>
        <source>Successe</source>
        <translation>成功</translation>
    </message>
</context>
<context>
    <name>RemoteConfigSetting</name>
    <message>
        <source>Network Status</source>
        <translation>网络状态</translation>
    </message>
    <message>
        <source>Ethernet Setup</source>
        <translation>以太网设置</translation>
    </message>
    <message>
        <source>Cloudhost Config</source>
        <translation>云主机配置</translation>
    </message>
    <message>
        <source>MediaStream Setup</source>
        <translation>媒体流设置</translation>
    </message>
    <message>
        <source>GB28181 Setup</source>
        <translation>GB28181设置</translation>
    </message>
    <message>
        <source>IO Input Alarm</source>
        <translation>IO输入告警</translation>
    </message>
    <message>
        <source>Motion Alarm</source>
        <translation>移动侦测告警</translation>
    </message>
    <message>
        <source>Humanoid detection</source>
        <translation>人形检测</translation>
    </message>
    <message>
        <source>Face recognition</source>
        <translation>人脸识别</translation>
    </message>
    <message>
        <source>License Plate Recognition</source>
        <translation>车牌识别</translation>
    </message>
    <message>
        <source>High altitude parabola</source>
        <translation>高空抛物</translation>
    </message>
    <message>
        <source>Vehicle shape detection</source>
        <translation>车形检测</translation>
    </message>
    <message>
        <source>Video Capture</source>
        <translation>视频采集</translation>
    </message>
    <message>
        <source>Time and Title</source>
        <translation>时间和标题</translation>
    </message>
    <message>
        <source>Video Encode</source>
        <translation>视频编码</translation>
    </message>
    <message>
        <source>Picture Capture</source>
        <translation>图片抓拍</translation>
    </message>
    <message>
        <source>Audio Capture</source>
        <translation>音频采集</translation>
    </message>
    <message>
        <source>Audio Encode</source>
        <translation>音频编码</translation>
    </message>
    <message>
        <source>Light setting</source>
        <translation>灯光设置</translation>
    </message>
    <message>
        <source>Privacy Mask</source>
        <translation>隐私遮挡</translation>
    </message>
    <message>
        <source>Media Info</source>
        <translation>媒体信息</translation>
    </message>
    <message>
        <source>Account manage </source>
        <translation>账号管理 </translation>
    </message>
    <message>
        <source>Time Setup</source>
        <translation>时间设置</translation>
    </message>
    <message>
        <source>Devices Language</source>
        <translation>设备语言</translation>
    </message>
    <message>
        <source>Log Setup</source>
        <translation>日志设置</translation>
    </message>
    <message>
        <source>System Maintain</source>
        <translation>系统维护</translation>
    </message>
    <message>
        <source>Regular Maintain</source>
        <translation>定时维护</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>设备信息</translation>
    </message>
    <message>
        <source>Audio board input</source>
        <translation>音频灯板输入</translation>
    </message>
    <message>
        <source>Remote Config</source>
        <translation>远程配置</translation>
    </message>
    <message>
        <source>Remote Config [Gun-Channel]</source>
        <translation>远程配置[枪机通道]</translation>
    </message>
    <message>
        <source>Remote Config [Ball-Channel]</source>
        <translation>远程配置[球机通道]</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Network Setup</source>
        <translation>网络设置</translation>
    </message>
    <message>
        <source>Media Setup</source>
        <translation>媒体设置</translation>
    </message>
    <message>
        <source>Smart Analyze</source>
        <translation>智能分析</translation>
    </message>
    <message>
        <source>System Setup</source>
        <translation>系统设置</translation>
    </message>
    <message>
        <source>Hardware setup</source>
        <translation>硬件设置</translation>
    </message>
    <message>
        <source>Get System Config Information...</source>
        <translation>正在获取系统配置信息...</translation>
    </message>
    <message>
        <source>Restarting the network, please wait...</source>
        <translation>正在重启网络，请稍候...</translation>
    </message>
    <message>
        <source>Factory reset succeed</source>
        <translation>恢复出厂设置成功</translation>
    </message>
    <message>
        <source>Factory reset failed(Failed to get the serial number)</source>
        <translation>恢复出厂设置失败(获取序列号失败)</translation>
    </message>
    <message>
        <source>Factory reset failed</source>
        <translation>恢复出厂设置失败</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Get System Config Information failed: the device did not answer.
Choose the page again to load it.</source>
        <translation>获取系统配置信息失败：设备无应答。
请重新选择该页面以加载。</translation>
    </message>
</context>
<context>
    <name>RemoteConfigWait</name>
    <message>
        <source>Waiting for the device...</source>
        <translation>正在等待设备...</translation>
    </message>
    <message>
        <source>The device did not answer in time. Please try again later</source>
        <translation>设备未及时响应，请稍后重试</translation>
    </message>
    <message>
        <source>The device is offline</source>
        <translation>设备已离线</translation>
    </message>
</context>
<context>
    <name>ReplayCapture</name>
    <message>
        <source>prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Save path:%1</source>
        <translation>保存路径：%1</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Failed to save the picture</source>
        <translation>图片保存失败</translation>
    </message>
    <message>
        <source>Full screen display</source>
        <translation>全屏显示</translation>
    </message>
    <message>
        <source>Standard display</source>
        <translation>标准显示</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Browse the catalog</source>
        <translation>浏览目录</translation>
    </message>
</context>
<context>
    <name>RunPresetDlg</name>
    <message>
        <source>Run Preset Point</source>
        <translation>运行预置点</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>RunPresetDlg</source>
        <translation>运行预置点</translation>
    </message>
</context>
<context>
    <name>ST_StoreSet_Widget</name>
    <message>
        <source>Storage Setting</source>
        <translation>存储设置</translation>
    </message>
    <message>
        <source>Local Storage</source>
        <translation>本地存储</translation>
    </message>
    <message>
        <source>Storage Media</source>
        <translation>存储介质</translation>
    </message>
    <message>
        <source>Storage Strategy</source>
        <translation>存储策略</translation>
    </message>
    <message>
        <source>Maximum Recording Time</source>
        <translation>最长录像时间</translation>
    </message>
</context>
<context>
    <name>ST_TimeVideo_Widget</name>
    <message>
        <source>Schedule Record</source>
        <translation>定时录像</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Video Format</source>
        <translation>视频格式</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>媒体类型</translation>
    </message>
    <message>
        <source>Snap frequency(1-3600)</source>
        <translation>抓拍频率(1-3600)</translation>
    </message>
    <message>
        <source>Seconds per sheet</source>
        <translation>秒/张</translation>
    </message>
    <message>
        <source>Upload To FTP</source>
        <translation>上传到FTP</translation>
    </message>
    <message>
        <source>Send To Email</source>
        <translation>发送到邮箱</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>时段</translation>
    </message>
    <message>
        <source>From</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>To</source>
        <translation>结束</translation>
    </message>
</context>
<context>
    <name>SY_Account_Widget</name>
    <message>
        <source>Account Manage</source>
        <translation>账号管理</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>User Group</source>
        <translation>用户组</translation>
    </message>
    <message>
        <source>User status</source>
        <translation>用户状态</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>添加用户</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>删除用户</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>修改用户</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>管理员</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>操作员</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>观察者</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>确认密码</translation>
    </message>
    <message>
        <source>User Status</source>
        <translation>用户状态</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The information added to the user is incomplete, please confirm!</source>
        <translation>添加的用户信息不完整，请确认！</translation>
    </message>
    <message>
        <source>The input user password is not consistent, please confirm!</source>
        <translation>两次输入的用户密码不一致，请确认！</translation>
    </message>
    <message>
        <source>The added user has already existed, please confirm!</source>
        <translation>添加的用户已存在，请确认！</translation>
    </message>
    <message>
        <source>The user name or password is too long, please confirm!</source>
        <translation>用户名或密码过长，请确认！</translation>
    </message>
    <message>
        <source>Please select the user to delete!</source>
        <translation>请选择要删除的用户！</translation>
    </message>
    <message>
        <source>Cannot delete your own user, please confirm!</source>
        <translation>不能删除自己的用户，请确认！</translation>
    </message>
    <message>
        <source>Please select the user to edit!</source>
        <translation>请选择要编辑的用户！</translation>
    </message>
    <message>
        <source>The information modifyed to the user is incomplete, please confirm!</source>
        <translation>修改的用户信息不完整，请确认！</translation>
    </message>
    <message>
        <source>User does not exist, please confirm!</source>
        <translation>用户不存在，请确认！</translation>
    </message>
    <message>
        <source>Can&apos;t modify user [User Group] and [User Status], please confirm!</source>
        <translation>不能修改用户的[用户组]和[用户状态]，请确认！</translation>
    </message>
</context>
<context>
    <name>SY_ClockTime_Widget</name>
    <message>
        <source>Time Setup</source>
        <translation>时间设置</translation>
    </message>
    <message>
        <source>Update Mode</source>
        <translation>更新方式</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>NTP Server</source>
        <translation>NTP服务器</translation>
    </message>
    <message>
        <source>Cloud Server</source>
        <translation>云服务器</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>时区</translation>
    </message>
    <message>
        <source>NTP Server IP</source>
        <translation>NTP服务器IP</translation>
    </message>
    <message>
        <source>NTP Server Port</source>
        <translation>NTP服务器端口</translation>
    </message>
    <message>
        <source>Refresh interval</source>
        <translation>刷新间隔</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Synchronize with the local time</source>
        <translation>与本地时间同步</translation>
    </message>
    <message>
        <source>Enable DST</source>
        <translation>启用夏令时</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Jan.</source>
        <translation>1月</translation>
    </message>
    <message>
        <source>Feb.</source>
        <translation>2月</translation>
    </message>
    <message>
        <source>Mar.</source>
        <translation>3月</translation>
    </message>
    <message>
        <source>Apr.</source>
        <translation>4月</translation>
    </message>
    <message>
        <source>May.</source>
        <translation>5月</translation>
    </message>
    <message>
        <source>Jun.</source>
        <translation>6月</translation>
    </message>
    <message>
        <source>Jui.</source>
        <translation>7月</translation>
    </message>
    <message>
        <source>Aug.</source>
        <translation>8月</translation>
    </message>
    <message>
        <source>Sep.</source>
        <translation>9月</translation>
    </message>
    <message>
        <source>Oct.</source>
        <translation>10月</translation>
    </message>
    <message>
        <source>Nov.</source>
        <translation>11月</translation>
    </message>
    <message>
        <source>Dec.</source>
        <translation>12月</translation>
    </message>
    <message>
        <source>First</source>
        <translation>第一个</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>第二个</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>第三个</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>第四个</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>最后一个</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>DST Start Datetime</source>
        <translation>夏令时开始时间</translation>
    </message>
    <message>
        <source>DST End Datetime</source>
        <translation>夏令时结束时间</translation>
    </message>
    <message>
        <source>DST Offset Time</source>
        <translation>夏令时偏移时间</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30分钟</translation>
    </message>
    <message>
        <source>60 minutes</source>
        <translation>60分钟</translation>
    </message>
    <message>
        <source>90 minutes</source>
        <translation>90分钟</translation>
    </message>
    <message>
        <source>120 minutes</source>
        <translation>120分钟</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Illegal NTP server address</source>
        <translation>NTP服务器地址不合法</translation>
    </message>
    <message>
        <source>The device did not answer the clock setting</source>
        <translation>设备未响应时钟设置</translation>
    </message>
    <message>
        <source>The device did not set its clock</source>
        <translation>设备未设置其时钟</translation>
    </message>
    <message>
        <source>Configuration failure</source>
        <translation>配置失败</translation>
    </message>
</context>
<context>
    <name>SY_DevLanguage_Widget</name>
    <message>
        <source>Device language settings</source>
        <translation>设备语言设置</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>繁体中文</translation>
    </message>
    <message>
        <source>EngLish</source>
        <translation>English</translation>
    </message>
    <message>
        <source>List of languages</source>
        <translation>语言列表</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>SY_Log_Widget</name>
    <message>
        <source>System Log Setup</source>
        <translation>系统日志设置</translation>
    </message>
    <message>
        <source>Output Log Type</source>
        <translation>输出日志类型</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>调试</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>告警</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>All Type</source>
        <translation>所有类型</translation>
    </message>
    <message>
        <source>Stop When Full</source>
        <translation>满时停止</translation>
    </message>
    <message>
        <source>Overwrite When Full</source>
        <translation>满时覆盖</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Upload to FTP</source>
        <translation>上传到FTP</translation>
    </message>
    <message>
        <source>Send to Email</source>
        <translation>发送到邮箱</translation>
    </message>
    <message>
        <source>Save Days(7-30)</source>
        <translation>保存天数(7-30)</translation>
    </message>
    <message>
        <source>Storage Media</source>
        <translation>存储介质</translation>
    </message>
    <message>
        <source>Storage Strategy</source>
        <translation>存储策略</translation>
    </message>
    <message>
        <source>Auto Backup</source>
        <translation>自动备份</translation>
    </message>
    <message>
        <source>Backup Type</source>
        <translation>备份类型</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>SY_SystemMaintain_Widget</name>
    <message>
        <source>SystemMaintain</source>
        <translation>系统维护</translation>
    </message>
    <message>
        <source>SimpleRecovery</source>
        <translation>简单恢复</translation>
    </message>
    <message>
        <source>Simply restore device parameters(save Ethernet and password config)</source>
        <translation>简单恢复设备参数(保留以太网和密码配置)</translation>
    </message>
    <message>
        <source>FullRecovery</source>
        <translation>完全恢复</translation>
    </message>
    <message>
        <source>Completely restore device parameters to factory settings</source>
        <translation>将设备参数完全恢复为出厂设置</translation>
    </message>
    <message>
        <source>HWDefRecovery</source>
        <translation>硬件默认值恢复</translation>
    </message>
    <message>
        <source>Hardware default values recovery</source>
        <translation>恢复硬件默认值</translation>
    </message>
    <message>
        <source>(Do not operate without professional)</source>
        <translation>(非专业人员请勿操作)</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>Factory hardware restored</source>
        <translation>恢复硬件出厂设置</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Configuration failure</source>
        <translation>配置失败</translation>
    </message>
    <message>
        <source>Successe</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Configuration successe</source>
        <translation>配置成功</translation>
    </message>
    <message>
        <source>Restore the device parameters (Ethernet and password settings are kept)? The device reboots.</source>
        <translation>是否恢复设备参数(保留以太网和密码设置)？设备将重启。</translation>
    </message>
    <message>
        <source>Restore all device parameters to the factory settings? The device reboots.</source>
        <translation>是否将所有设备参数恢复为出厂设置？设备将重启。</translation>
    </message>
    <message>
        <source>Restore the hardware default values? The device reboots.</source>
        <translation>是否恢复硬件默认值？设备将重启。</translation>
    </message>
    <message>
        <source>Reseting...</source>
        <translation>正在重置...</translation>
    </message>
    <message>
        <source>dev contain humanface and licesplate funcode, please confirm</source>
        <translation>设备含有人脸和车牌功能码，请确认</translation>
    </message>
    <message>
        <source>dev contain humanface funcode, please confirm</source>
        <translation>设备含有人脸功能码，请确认</translation>
    </message>
    <message>
        <source>dev contain licesplate funcode, please confirm</source>
        <translation>设备含有车牌功能码，请确认</translation>
    </message>
</context>
<context>
    <name>SY_TimeMaintain_Widget</name>
    <message>
        <source>Regular maintenance</source>
        <translation>定时维护</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Everyday</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Maintenance Date</source>
        <translation>维护日期</translation>
    </message>
    <message>
        <source>Maintenance Time</source>
        <translation>维护时间</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>SY_VersionInfor_Widget</name>
    <message>
        <source>Mic</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <source>Line-In</source>
        <translation>线路输入</translation>
    </message>
    <message>
        <source>Normal infraredlight and pwm whitelight</source>
        <translation>普通红外灯和PWM白光灯</translation>
    </message>
    <message>
        <source>Normal infraredlight</source>
        <translation>普通红外灯</translation>
    </message>
    <message>
        <source>PWM white light board</source>
        <translation>PWM白光灯板</translation>
    </message>
    <message>
        <source>PWM Infrared Light Board</source>
        <translation>PWM红外灯板</translation>
    </message>
    <message>
        <source>PWM infrared and white light board</source>
        <translation>PWM红外白光灯板</translation>
    </message>
    <message>
        <source>No light board</source>
        <translation>无灯板</translation>
    </message>
    <message>
        <source>Passive infrared light board</source>
        <translation>被动红外灯板</translation>
    </message>
    <message>
        <source>PWM Warm Light Board</source>
        <translation>PWM暖光灯板</translation>
    </message>
    <message>
        <source>PWM infrared warm light board</source>
        <translation>PWM红外暖光灯板</translation>
    </message>
    <message>
        <source>PWM infrared white light board</source>
        <translation>PWM红外白光灯板</translation>
    </message>
    <message>
        <source>System Info</source>
        <translation>系统信息</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Kernel Version</source>
        <translation>内核版本</translation>
    </message>
    <message>
        <source>File System Version</source>
        <translation>文件系统版本</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Hardware Info</source>
        <translation>硬件信息</translation>
    </message>
    <message>
        <source>Audio configuration</source>
        <translation>音频配置</translation>
    </message>
    <message>
        <source>Light board type</source>
        <translation>灯板类型</translation>
    </message>
    <message>
        <source>Light board brightness</source>
        <translation>灯板亮度</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>版本信息</translation>
    </message>
    <message>
        <source>Function code Info</source>
        <translation>功能码信息</translation>
    </message>
    <message>
        <source>Authorized Function code</source>
        <translation>已授权功能码</translation>
    </message>
    <message>
        <source>Support Function Code</source>
        <translation>支持的功能码</translation>
    </message>
    <message>
        <source>Serial number has been copied to clipboard.</source>
        <translation>序列号已复制到剪贴板。</translation>
    </message>
    <message>
        <source>File system version has been copied to clipboard.</source>
        <translation>文件系统版本已复制到剪贴板。</translation>
    </message>
</context>
<context>
    <name>ScheduleChoiceDialog</name>
    <message>
        <source>Strategy Choice</source>
        <translation>策略选择</translation>
    </message>
    <message>
        <source>Please select a strategy:</source>
        <translation>请选择一个策略：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>SmartPageFrame</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>The database %1 cannot be used: %2. It was left unchanged and the program ends. Move the file away or restore it from a backup, then start again.</source>
        <translation>数据库%1无法使用：%2。文件未被改动，程序将退出。请移走该文件或从备份中恢复，然后重新启动。</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>它不是文件</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <translation>无法打开</translation>
    </message>
    <message>
        <source>it is not a settings text</source>
        <translation>它不是设置文本</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read: %2.
It was left unchanged and the defaults are used.
No drive letter is mapped: scheduled recording saves nothing until the file is mended or removed.</source>
        <translation>无法读取设置文件 %1：%2。
该文件未被修改，将使用默认设置。
未映射任何盘符：在修复或删除该文件之前，计划录像不会保存任何内容。</translation>
    </message>
</context>
<context>
    <name>StoragePage</name>
    <message>
        <source>The device&apos;s record settings have not been read yet. Wait for them and save again.</source>
        <translation>尚未读取设备的录像设置，请稍候再保存。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Configuration failed</source>
        <translation>配置失败</translation>
    </message>
    <message>
        <source>Configuration successful</source>
        <translation>配置成功</translation>
    </message>
</context>
<context>
    <name>TimeZone</name>
    <message>
        <source>(GMT-12:00)On the west, Eniwetok</source>
        <translation>(GMT-12:00)日界线西，埃尼威托克岛</translation>
    </message>
    <message>
        <source>(GMT-11:00)Midway Islands, Samoa Islands</source>
        <translation>(GMT-11:00)中途岛，萨摩亚群岛</translation>
    </message>
    <message>
        <source>(GMT-10:00)Hawaii</source>
        <translation>(GMT-10:00)夏威夷</translation>
    </message>
    <message>
        <source>(GMT-09:00)Alaska</source>
        <translation>(GMT-09:00)阿拉斯加</translation>
    </message>
    <message>
        <source>(GMT-08:00)Pacific time (USA and Canada), Warner</source>
        <translation>(GMT-08:00)太平洋时间(美国和加拿大)，蒂华纳</translation>
    </message>
    <message>
        <source>(GMT-07:00)mountain time (USA and Canada), Arizona</source>
        <translation>(GMT-07:00)山地时间(美国和加拿大)，亚利桑那</translation>
    </message>
    <message>
        <source>(GMT-06:00)Central time (USA and Canada), Mexico City</source>
        <translation>(GMT-06:00)中部时间(美国和加拿大)，墨西哥城</translation>
    </message>
    <message>
        <source>(GMT-05:00)Eastern time (U.S. and Canada), Bogota</source>
        <translation>(GMT-05:00)东部时间(美国和加拿大)，波哥大</translation>
    </message>
    <message>
        <source>(GMT-04:30)Caracas</source>
        <translation>(GMT-04:30)加拉加斯</translation>
    </message>
    <message>
        <source>(GMT-04:00)The Atlantic time (Canada), La Paz</source>
        <translation>(GMT-04:00)大西洋时间(加拿大)，拉巴斯</translation>
    </message>
    <message>
        <source>(GMT-03:30)Newfoundland</source>
        <translation>(GMT-03:30)纽芬兰</translation>
    </message>
    <message>
        <source>(GMT-03:00)Brasilia, Buenos Aires, Georgetown</source>
        <translation>(GMT-03:00)巴西利亚，布宜诺斯艾利斯，乔治敦</translation>
    </message>
    <message>
        <source>(GMT-02:00)In the Atlantic, ascension islands, the island of St. Helena</source>
        <translation>(GMT-02:00)中大西洋，阿森松岛，圣赫勒拿岛</translation>
    </message>
    <message>
        <source>(GMT-01:00)The fast islands, Cape Verde Islands</source>
        <translation>(GMT-01:00)亚速尔群岛，佛得角群岛</translation>
    </message>
    <message>
        <source>(GMT)Dublin, London, Lisbon, Casablanca</source>
        <translation>(GMT)都柏林，伦敦，里斯本，卡萨布兰卡</translation>
    </message>
    <message>
        <source>(GMT+01:00)Amsterdam, Berlin, Madrid, Paris, Rome</source>
        <translation>(GMT+01:00)阿姆斯特丹，柏林，马德里，巴黎，罗马</translation>
    </message>
    <message>
        <source>(GMT+02:00)Athens, Jerusalem, Cairo, South Africa, Warsaw</source>
        <translation>(GMT+02:00)雅典，耶路撒冷，开罗，南非，华沙</translation>
    </message>
    <message>
        <source>(GMT+03:00)Baghdad, Kuwait, Riyadh, Moscow</source>
        <translation>(GMT+03:00)巴格达，科威特，利雅得，莫斯科</translation>
    </message>
    <message>
        <source>(GMT+03:30)Tehran</source>
        <translation>(GMT+03:30)德黑兰</translation>
    </message>
    <message>
        <source>(GMT+04:00)Caucasian standard time, Abu Dhabi, Baku</source>
        <translation>(GMT+04:00)高加索标准时间，阿布扎比，巴库</translation>
    </message>
    <message>
        <source>(GMT+04:30)Kabul</source>
        <translation>(GMT+04:30)喀布尔</translation>
    </message>
    <message>
        <source>(GMT+05:00)in Fort Ye Catherine, Islamabad, Karachi</source>
        <translation>(GMT+05:00)叶卡捷琳堡，伊斯兰堡，卡拉奇</translation>
    </message>
    <message>
        <source>(GMT+05:30)Mumbai, Calcutta, Madras, New Delhi</source>
        <translation>(GMT+05:30)孟买，加尔各答，马德拉斯，新德里</translation>
    </message>
    <message>
        <source>(GMT+05:45)Kathmandu</source>
        <translation>(GMT+05:45)加德满都</translation>
    </message>
    <message>
        <source>(GMT+06:00)Almaty, Colombo, Dhaka, Novosibirsk</source>
        <translation>(GMT+06:00)阿拉木图，科伦坡，达卡，新西伯利亚</translation>
    </message>
    <message>
        <source>(GMT+06:30)Yangon</source>
        <translation>(GMT+06:30)仰光</translation>
    </message>
    <message>
        <source>(GMT+07:00)Bangkok, Hanoi, Jakarta</source>
        <translation>(GMT+07:00)曼谷，河内，雅加达</translation>
    </message>
    <message>
        <source>(GMT+08:00)Beijing, Kuala Lumpur, Singapore</source>
        <translation>(GMT+08:00)北京，吉隆坡，新加坡</translation>
    </message>
    <message>
        <source>(GMT+09:00)Osaka, Sapporo, Seoul, Tokyo, Yakutsk</source>
        <translation>(GMT+09:00)大阪，札幌，首尔，东京，雅库茨克</translation>
    </message>
    <message>
        <source>(GMT+09:30)Adelaide, Darwin</source>
        <translation>(GMT+09:30)阿德莱德，达尔文</translation>
    </message>
    <message>
        <source>(GMT+10:00)Canberra, Guam, Melbourne, Sydney, Vladivostok</source>
        <translation>(GMT+10:00)堪培拉，关岛，墨尔本，悉尼，符拉迪沃斯托克</translation>
    </message>
    <message>
        <source>(GMT+11:00)Magadan, New Caledonia, Solomon Islands</source>
        <translation>(GMT+11:00)马加丹，新喀里多尼亚，所罗门群岛</translation>
    </message>
    <message>
        <source>(GMT+12:00)Oakland, Wellington, Fiji, Marshall Islands</source>
        <translation>(GMT+12:00)奥克兰，惠灵顿，斐济，马绍尔群岛</translation>
    </message>
    <message>
        <source>(GMT+13:00)Nukualofa, the Samoa Islands</source>
        <translation>(GMT+13:00)努库阿洛法，萨摩亚群岛</translation>
    </message>
</context>
<context>
    <name>ToolPage</name>
    <message>
        <source>Form</source>
        <translation>工具页</translation>
    </message>
    <message>
        <source>Control panel</source>
        <translation>控制面板</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>分屏</translation>
    </message>
</context>
<context>
    <name>VideoForm</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The recording time is too short. Please stop after 10 seconds</source>
        <translation>录像时间过短，请在10秒后再停止</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Save Path: %1</source>
        <translation>保存路径：%1</translation>
    </message>
    <message>
        <source>Failure!</source>
        <translation>失败！</translation>
    </message>
    <message>
        <source>Failed to create file directory</source>
        <translation>创建文件目录失败</translation>
    </message>
    <message>
        <source>This channel does not support intercom</source>
        <translation>该通道不支持对讲</translation>
    </message>
    <message>
        <source>No intercom permission</source>
        <translation>没有对讲权限</translation>
    </message>
    <message>
        <source>The device does not support audio!</source>
        <translation>该设备不支持音频！</translation>
    </message>
    <message>
        <source>Enable talkback failure!</source>
        <translation>开启对讲失败！</translation>
    </message>
    <message>
        <source>Close the talkback failed!</source>
        <translation>关闭对讲失败！</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>码流</translation>
    </message>
    <message>
        <source>Mainstream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Substream</source>
        <translation>子码流</translation>
    </message>
    <message>
        <source>Stop preview</source>
        <translation>停止预览</translation>
    </message>
    <message>
        <source>Stop all preview</source>
        <translation>停止全部预览</translation>
    </message>
    <message>
        <source>Manual recording</source>
        <translation>手动录像</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Intercom</source>
        <translation>对讲</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>Remote Setting</source>
        <translation>远程设置</translation>
    </message>
    <message>
        <source>Sync.time</source>
        <translation>同步时间</translation>
    </message>
    <message>
        <source>Video Manage</source>
        <translation>视频管理</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>视频窗口</translation>
    </message>
    <message>
        <source>The device is offline</source>
        <translation>设备已离线</translation>
    </message>
    <message>
        <source>The device refused the user name or password</source>
        <translation>设备拒绝了用户名或密码</translation>
    </message>
    <message>
        <source>The device does not answer. Trying again...</source>
        <translation>设备无响应，正在重试...</translation>
    </message>
    <message>
        <source>The video could not be opened. Trying again...</source>
        <translation>无法打开视频，正在重试...</translation>
    </message>
    <message>
        <source>Not enough free space on the disk to record in %1</source>
        <translation>%1 所在磁盘剩余空间不足，无法录像</translation>
    </message>
    <message>
        <source>Recording stopped: the file could not be written (the disk is full or refuses files). Saved so far: %1</source>
        <translation>录像已停止：无法写入文件（磁盘已满或拒绝写入）。已保存：%1</translation>
    </message>
    <message>
        <source>Recording stopped: the stream was lost and the recording could not go on. Saved so far: %1</source>
        <translation>录像已停止：视频流丢失，录像无法继续。已保存：%1</translation>
    </message>
</context>
<context>
    <name>VideoFormConsole</name>
    <message>
        <source>Form</source>
        <translation>视频控制栏</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Intercom</source>
        <translation>对讲</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>VideoRecordStatus</name>
    <message>
        <source>Form</source>
        <translation>录像状态</translation>
    </message>
</context>
<context>
    <name>ViewHelpDlg</name>
    <message>
        <source>ViewHelpDlg</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Cloud platform registration account</source>
        <translation>云平台注册账号</translation>
    </message>
    <message>
        <source>Account registered through Pavolen APP:</source>
        <translation>通过Pavolen APP注册的账号：</translation>
    </message>
    <message>
        <source>1. Mobile phone number registration (enter mobile phone number);</source>
        <translation>1. 手机号注册（输入手机号）；</translation>
    </message>
    <message>
        <source>2. Email registration (enter email);</source>
        <translation>2. 邮箱注册（输入邮箱）；</translation>
    </message>
    <message>
        <source>3. WeChat registration (enter the user name, log in to Pavolen APP through WeChat and click [My] to view the user name, enter the account management to set the password);</source>
        <translation>3. 微信注册（输入用户名，通过微信登录Pavolen APP，点击[我的]查看用户名，进入账号管理设置密码）；</translation>
    </message>
</context>
<context>
    <name>WatchPresetDlg</name>
    <message>
        <source>Get</source>
        <translation>获取</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>调用</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>preset set</source>
        <translation>预置点设置</translation>
    </message>
    <message>
        <source>Preset point</source>
        <translation>预置点</translation>
    </message>
    <message>
        <source>watch postion</source>
        <translation>守望位置</translation>
    </message>
    <message>
        <source>please select a preset point</source>
        <translation>请选择一个预置点</translation>
    </message>
</context>
<context>
    <name>WeekPeriods</name>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>Everyday</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>时段</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>结束时间</translation>
    </message>
</context>
<context>
    <name>ptzcruiseeditwidget</name>
    <message>
        <source>AddOrbitDlg</source>
        <translation>编辑巡航</translation>
    </message>
    <message>
        <source>Edit Cruise</source>
        <translation>编辑巡航</translation>
    </message>
    <message>
        <source>Cruise Preset</source>
        <translation>巡航预置点</translation>
    </message>
    <message>
        <source>AddPreset</source>
        <translation>添加预置点</translation>
    </message>
    <message>
        <source>StayTime</source>
        <translation>停留时间</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>recordAddDevicesDlg</name>
    <message>
        <source>Dialog</source>
        <translation>添加录像设备</translation>
    </message>
    <message>
        <source>Add Record Device</source>
        <translation>添加录像设备</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Hold down the CTRL key to select more, press CTRL+A to select all.</source>
        <translation>按住CTRL键可多选，按CTRL+A可全选。</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Only 20 devices are allowed to be added to a single strategy</source>
        <translation>单个策略最多只能添加20个设备</translation>
    </message>
    <message>
        <source>The other strategy have been added!</source>
        <translation>已添加到其他策略！</translation>
    </message>
</context>
<context>
    <name>recordAdvanceConfigDlg</name>
    <message>
        <source>Dialog</source>
        <translation>高级配置</translation>
    </message>
    <message>
        <source>Advanced Configuration</source>
        <translation>高级配置</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save Policy</source>
        <translation>保存策略</translation>
    </message>
    <message>
        <source>Delete the old video when it&apos;s full</source>
        <translation>满时删除旧录像</translation>
    </message>
    <message>
        <source>Stop the video when it&apos;s full</source>
        <translation>满时停止录像</translation>
    </message>
    <message>
        <source> File config</source>
        <translation> 文件配置</translation>
    </message>
    <message>
        <source>Single File time</source>
        <translation>单个文件时长</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>40</source>
        <translation>40</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>60</source>
        <translation>60</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Stream type</source>
        <translation>码流类型</translation>
    </message>
    <message>
        <source>Main stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Sub stream</source>
        <translation>子码流</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>录制音频</translation>
    </message>
    <message>
        <source>Save path</source>
        <translation>保存路径</translation>
    </message>
    <message>
        <source>Please add at least one video save path</source>
        <translation>请至少添加一个录像保存路径</translation>
    </message>
</context>
</TS>
