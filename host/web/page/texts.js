// The page's own words, one table per language: the bar, the notices, the captions under the
// picture, what each on-screen key means and the How-to-play panel. The game's own words (the
// Japanese or English on its screens and on its keys) come from the game, never from here.

// The page's language: ?lang=en|ja, else Japanese when the browser's first language is
// Japanese, else English.
globalThis.kw58ChooseLanguage = function (search, preferred) {
  const asked = new URLSearchParams(search).get('lang');
  if (asked === 'en' || asked === 'ja') return asked;
  const first = (preferred && preferred[0]) || '';
  return /^ja\b/i.test(first) ? 'ja' : 'en';
};

// The Japanese screens' words the page's words name, and the English screens' word for each, for
// when the screens are English: the longer first, where one holds another.
globalThis.kw58ScreenWords = [
  ['《速度調整》', '《Speed》'], ['《設定》', '《Settings》'], ['《色調》', '《Colour》'],
  ['色調整', 'Colour'], ['高速', 'Faster'], ['低速', 'Slower'], ['速度', 'Speed'],
  ['色調', 'Colour'], ['設定', 'Back'], ['赤', 'Red'], ['緑', 'Green'], ['青', 'Blue'],
  ['枠番', 'Pair'], ['枠', 'Bk'], ['所持金', 'Money'], ['購入金額', 'Stake'], ['購入', 'Buy'],
  ['着', 'pl'], ['配当', 'Dividend'], ['払戻金', 'Payout'],
];

globalThis.kw58Texts = Object.freeze({
  en: {
    title: 'kw58: slime racing',
    loading: 'Loading… {0} %',
    loadingBytes: 'Loading… {0} KB',
    // The bar.
    fullscreen: 'Full screen',
    fullscreenTip: 'Full screen (Alt+Enter)',
    save: 'Save picture',
    saveTip: 'Save picture (Alt+S)',
    square: 'Square pixels',
    screens: 'Screens',
    screensTip: 'The language of the game\'s screens, from the next game',
    keysToggle: 'Keys',
    keysToggleTip: 'Show the keys of the current screen under the picture',
    helpOpen: 'How to play',
    helpClose: 'Close',
    screenLabel: 'kw58 game screen',
    entryLabel: 'stake entry',
    keysLabel: 'keys of the current screen',
    screenTextLabel: 'the text on the game screen',
    barLabel: 'page controls',
    menu: 'More',
    confirmEnd: 'End the game?',
    yes: 'Yes',
    no: 'No',
    paused: 'The game was paused while the page was hidden; it goes on from where it was.',
    // Why a stake was refused (the screen only asks again).
    refused: {
      'not-a-number': 'Refused: that is not a number. Type digits, with at most one point.',
      'too-large': 'Refused: that number is far more than your money.',
      'below-zero': 'Refused: a stake cannot be below 0.',
      'more-than-money': 'Refused: that is more than your money.',
    },
    wasmDamaged: 'The game\'s file {0} is damaged or incomplete. Reload the page; if it stays ' +
        'so, the server holds a broken copy.',
    // Notices.
    clickToPlay: 'Click to play',
    ended: 'The game has ended.',
    endedStatus: 'The game has ended (status {0}).',
    playAgain: 'Play again',
    errorTitle: 'kw58 cannot run here',
    fromDisk: 'This page was opened from a file on disk, and browsers do not run WebAssembly ' +
        'from there. Serve it instead: run scripts/web.sh and open http://127.0.0.1:8058/, or ' +
        'put the files of scripts/web.sh --dist DIR on any web server.',
    fileFailed: 'The file {0} could not be loaded: {1}.',
    fileFailedNetwork: 'no answer from the server',
    noWasm: 'This browser has no WebAssembly, which the game needs. Try a current Firefox, ' +
        'Chrome, Edge or Safari, or turn WebAssembly back on.',
    internalError: 'The game stopped with an internal error (status {0}). Reload the page to ' +
        'play again; the browser console has the details.',
    crashed: 'The game stopped with an error: {0}. Reload the page to play again.',
    // Captions: the screen and what its keys do.
    caption: {
      'title': 'Settings menu: 1 speed, 2 colour, G starts a game with 5000, Q quits.',
      'speed': 'Speed, 1 fastest to 10 slowest: 1 faster, 2 slower, 3 colour, 4 back to the settings.',
      'colour': 'Colour menu: 1 blue, 4 green, 7 red; 3 back to the settings.',
      'colour.blue': 'Blue level, 0 to 15: 1 lower, 2 raise; 4 green, 7 red, 3 back to the settings.',
      'colour.green': 'Green level, 0 to 15: 4 lower, 5 raise; 1 blue, 7 red, 3 back to the settings.',
      'colour.red': 'Red level, 0 to 15: 7 lower, 8 raise; 1 blue, 4 green, 3 back to the settings.',
      'roster': 'Brackets: the slime number (1 to 9, 0) for each bracket in turn; after the sixth, G goes on.',
      'board': 'Odds board: ↑ ↓ choose a pair, P buys it, G starts the race, Q quits.',
      'entry': 'Stake: type the amount, then Enter. 0 buys nothing; more than your money is refused.',
      'race': 'The race: the pair you backed wins if it finishes first and second. Q quits.',
      'result.any': 'The race is over: any key shows the payout.',
      'result': 'Result: G next race, R back to the title, Q quits.',
      'game-over': 'Game over: no money left. Any key ends the game.',
      'watching': 'Watching a recording: Esc stops it; at its end any key does.',
      'none': '',
    },
    // What an on-screen key does, by screen (and channel), by key token.
    meaning: {
      'title': {'1': 'Speed', '2': 'Colour', 'g': 'Start', 'q': 'Quit'},
      'speed': {'1': 'Faster', '2': 'Slower', '3': 'Colour', '4': 'Settings'},
      'colour': {'1': 'Blue', '2': 'Blue', '4': 'Green', '5': 'Green', '7': 'Red', '8': 'Red',
                 '3': 'Settings'},
      'colour.blue': {'1': 'Blue −', '2': 'Blue +', '4': 'Green', '5': 'Green', '7': 'Red',
                      '8': 'Red', '3': 'Settings'},
      'colour.green': {'4': 'Green −', '5': 'Green +', '1': 'Blue', '2': 'Blue', '7': 'Red',
                       '8': 'Red', '3': 'Settings'},
      'colour.red': {'7': 'Red −', '8': 'Red +', '1': 'Blue', '2': 'Blue', '4': 'Green',
                     '5': 'Green', '3': 'Settings'},
      'roster': {'1': 'NO.1', '2': 'NO.2', '3': 'NO.3', '4': 'NO.4', '5': 'NO.5', '6': 'NO.6',
                 '7': 'NO.7', '8': 'NO.8', '9': 'NO.9', '0': 'NO.0', 'g': 'Go on'},
      'board': {'up': 'Cursor up', 'down': 'Cursor down', 'p': 'Buy', 'g': 'Start', 'q': 'Quit'},
      'entry': {'left': 'Left', 'right': 'Right', 'bs': 'Delete', 'enter': 'Enter'},
      'race': {'q': 'Quit'},
      'result': {'g': 'Next race', 'r': 'Reset', 'q': 'Quit', 'space': 'Any key'},
      'game-over': {'space': 'Any key'},
      'watching': {'esc': 'Stop'},
    },
    // How a key token is written on its button.
    keyName: {'up': '↑', 'down': '↓', 'left': '←', 'right': '→', 'bs': 'BS',
              'enter': 'Enter', 'space': 'Space', 'esc': 'Esc'},
    help: {
      heading: 'How to play',
      intro: 'You start with 5000. Set the speed and colour if you like, enter six slimes ' +
          'into the six brackets (枠), bet on pairs of brackets, and watch the race. The ' +
          'game is over when your money runs out.',
      sections: [
        ['A bet', 'On the odds board each of the fifteen bracket pairs, "1 - 2" to "5 - 6", ' +
            'has its odds (ODDS), drawn afresh from 3 to 22 for every race. Move the cursor ' +
            'with ↑ ↓, press P to buy the pair under it and type the stake (a whole number or ' +
            'a fraction such as 12.5, at most your money), then Enter. Each pair can be ' +
            'bought once per race; 0 buys nothing. G starts the race.'],
        ['The payout', 'A pair wins when its two brackets finish first and second, in either ' +
            'order. It pays the odds times the stake: 250 on "1 - 5" at odds 8 pays 2000. ' +
            'Only the winning pair pays; every other stake is lost. The result shows the ' +
            'winning pair (枠番), its payout per 100 staked (配当), what your stake paid ' +
            '(払戻金) and your money now (所持金).'],
        ['Keys', 'Each screen takes only its own keys, shown under or beside the picture; ' +
            'tap them or press them on the keyboard. Letters work in either case. Tab moves ' +
            'from the picture to the buttons of the bar; the browser keeps its own keys.'],
      ],
      glossaryHeading: 'Glossary',
      // A row's fourth word is the English screens' (help_panel.js).
      glossaryColumns: ['on screen', 'reading', 'meaning'],
      glossary: [
        ['設定', 'settei', 'settings', '《Settings》'],
        ['速度', 'sokudo', 'speed'],
        ['高 / 低', 'kō / tei', 'high / low (speed)', 'Hi / Lo'],
        ['高速 / 低速', 'kōsoku / teisoku', 'faster / slower'],
        ['速度調整', 'sokudo chōsei', 'speed adjustment'],
        ['色調', 'shikichō', 'colour (tone)'],
        ['色調整', 'iro chōsei', 'colour adjustment'],
        ['赤 / 緑 / 青', 'aka / midori / ao', 'red / green / blue'],
        ['Ｌ / Ｈ', '', 'low / high (level)', 'L / H'],
        ['スライム', 'suraimu', 'slime'],
        ['枠', 'waku', 'bracket: one of the six lanes a slime is entered in', 'Bk'],
        ['枠番', 'wakuban', 'bracket numbers, the pair a bet is on', 'Pair'],
        ['ODDS', '', 'what a pair pays per 1 staked', 'ODDS'],
        ['所持金', 'shojikin', 'money held'],
        ['購入', 'kōnyū', 'buy'],
        ['購入金額', 'kōnyū kingaku', 'amount to buy', 'Stake'],
        ['カーソルの移動', 'kāsoru no idō', 'moving the cursor'],
        ['着', 'chaku', 'place at the finish: 1 着 first, 2 着 second', 'pl'],
        ['配当', 'haitō', 'payout per 100 staked (odds × 100)', 'Dividend'],
        ['払戻金', 'haraimodoshikin', 'paid out', 'Payout'],
        ['スライムの NO を入力して下さい。', '', 'enter the slime\'s number'],
      ],
    },
  },
  ja: {
    title: 'kw58: スライムレース',
    loading: '読み込み中… {0} %',
    loadingBytes: '読み込み中… {0} KB',
    fullscreen: '全画面',
    fullscreenTip: '全画面 (Alt+Enter)',
    save: '画像を保存',
    saveTip: '画像を保存 (Alt+S)',
    square: '正方形の画素',
    screens: '画面',
    screensTip: 'ゲーム画面の言語 (次のゲームから)',
    keysToggle: 'キー',
    keysToggleTip: 'いまの画面のキーを画面の下に出す',
    helpOpen: '遊び方',
    helpClose: '閉じる',
    screenLabel: 'kw58 のゲーム画面',
    entryLabel: '金額の入力',
    keysLabel: 'いまの画面のキー',
    screenTextLabel: 'ゲーム画面の文字',
    barLabel: 'ページの操作',
    menu: 'その他',
    confirmEnd: 'ゲームを終わりますか?',
    yes: 'はい',
    no: 'いいえ',
    paused: 'ページが隠れている間ゲームは止まっていました。続きから進みます。',
    refused: {
      'not-a-number': '入りません: 数ではありません。数字 (小数点は 1 つまで) を入れてください。',
      'too-large': '入りません: 所持金よりはるかに大きな数です。',
      'below-zero': '入りません: 0 より小さい金額は買えません。',
      'more-than-money': '入りません: 所持金より多い金額です。',
    },
    wasmDamaged: 'ゲームのファイル {0} が壊れているか、途中までしかありません。ページを読み込み直して' +
        'ください。直らなければサーバーのファイルが壊れています。',
    clickToPlay: 'クリックして開始',
    ended: 'ゲームは終わりました。',
    endedStatus: 'ゲームは終わりました (終了コード {0})。',
    playAgain: 'もう一度遊ぶ',
    errorTitle: 'kw58 はここでは動きません',
    fromDisk: 'このページはディスク上のファイルとして開かれています。ブラウザはそこから ' +
        'WebAssembly を動かしません。scripts/web.sh を実行して http://127.0.0.1:8058/ を開くか、' +
        'scripts/web.sh --dist DIR のファイルを Web サーバーに置いてください。',
    fileFailed: 'ファイル {0} を読み込めませんでした: {1}。',
    fileFailedNetwork: 'サーバーから応答がありません',
    noWasm: 'このブラウザには、ゲームに必要な WebAssembly がありません。最新の Firefox、' +
        'Chrome、Edge、Safari をお使いになるか、WebAssembly を有効にしてください。',
    internalError: 'ゲームは内部エラーで止まりました (終了コード {0})。ページを再読み込みすると' +
        'もう一度遊べます。詳しくはブラウザのコンソールにあります。',
    crashed: 'ゲームはエラーで止まりました: {0}。ページを再読み込みするともう一度遊べます。',
    caption: {
      'title': '《設定》 1 速度、2 色調、G 所持金 5000 で開始、Q 終了。',
      'speed': '《速度調整》 1 が最速、10 が最遅: 1 高速、2 低速、3 色調整、4 設定へ戻る。',
      'colour': '《色調》 1 青、4 緑、7 赤、3 設定へ戻る。',
      'colour.blue': '青 (0〜15): 1 下げる、2 上げる。4 緑、7 赤、3 設定へ戻る。',
      'colour.green': '緑 (0〜15): 4 下げる、5 上げる。1 青、7 赤、3 設定へ戻る。',
      'colour.red': '赤 (0〜15): 7 下げる、8 上げる。1 青、4 緑、3 設定へ戻る。',
      'roster': '枠ごとにスライムの NO (1〜9、0)。6 枠まで入れたら G で次へ。',
      'board': 'ODDS: ↑ ↓ で組を選び、P で購入、G でスタート、Q で終了。',
      'entry': '購入金額を入れて Enter。0 は買わない。所持金より多い額は入りません。',
      'race': 'レース: 買った組が 1 着と 2 着なら当たり。Q で終了。',
      'result.any': 'レース終了: どれかのキーで配当を表示。',
      'result': '結果: G 次のレース、R タイトルへ、Q 終了。',
      'game-over': 'ゲームオーバー: どれかのキーで終わります。',
      'watching': '記録を再生中: Esc で止まります。終わったらどれかのキーで。',
      'none': '',
    },
    meaning: {
      'title': {'1': '速度', '2': '色調', 'g': 'スタート', 'q': '終了'},
      'speed': {'1': '高速', '2': '低速', '3': '色調整', '4': '設定'},
      'colour': {'1': '青', '2': '青', '4': '緑', '5': '緑', '7': '赤', '8': '赤', '3': '設定'},
      'colour.blue': {'1': '青 −', '2': '青 +', '4': '緑', '5': '緑', '7': '赤', '8': '赤',
                      '3': '設定'},
      'colour.green': {'4': '緑 −', '5': '緑 +', '1': '青', '2': '青', '7': '赤', '8': '赤',
                       '3': '設定'},
      'colour.red': {'7': '赤 −', '8': '赤 +', '1': '青', '2': '青', '4': '緑', '5': '緑',
                     '3': '設定'},
      'roster': {'1': 'NO.1', '2': 'NO.2', '3': 'NO.3', '4': 'NO.4', '5': 'NO.5', '6': 'NO.6',
                 '7': 'NO.7', '8': 'NO.8', '9': 'NO.9', '0': 'NO.0', 'g': '次へ'},
      'board': {'up': '上へ', 'down': '下へ', 'p': '購入', 'g': 'スタート', 'q': '終了'},
      'entry': {'left': '左へ', 'right': '右へ', 'bs': '消す', 'enter': '決定'},
      'race': {'q': '終了'},
      'result': {'g': '次のレース', 'r': 'リセット', 'q': '終了', 'space': 'どれかのキー'},
      'game-over': {'space': 'どれかのキー'},
      'watching': {'esc': '停止'},
    },
    keyName: {'up': '↑', 'down': '↓', 'left': '←', 'right': '→', 'bs': 'BS',
              'enter': 'Enter', 'space': 'スペース', 'esc': 'Esc'},
    help: {
      heading: '遊び方',
      intro: '所持金 5000 で始めます。好みで速度と色調を決め、6 つの枠にスライムを入れ、枠の組に' +
          '賭けてレースを見ます。お金がなくなるとゲームオーバーです。',
      sections: [
        ['賭け方', 'ODDS の画面には「1 - 2」から「5 - 6」までの 15 組の枠番と、レースごとに 3〜22 ' +
            'から選ばれる ODDS が並びます。↑ ↓ でカーソルを動かし、P でその組を購入、金額 ' +
            '(整数でも 12.5 のような小数でも、所持金まで) を入れて Enter。1 つの組はレースごとに ' +
            '1 回だけ買えます。0 は買いません。G でスタート。'],
        ['配当', '組の 2 つの枠が 1 着と 2 着になれば (順は問わず) 当たりです。払戻金は ODDS × ' +
            '金額: ODDS 8 の「1 - 5」に 250 なら 2000。当たりの組だけが払い戻され、ほかの賭け金は' +
            '戻りません。配当は 100 あたりの払戻金です。'],
        ['キー', '画面ごとに使えるキーだけが画面の下か横に出ます。タップしてもキーボードで押しても' +
            '同じです。英字は大文字でも小文字でも。Tab で画面からバーのボタンへ移ります。' +
            'ブラウザのキーはそのまま使えます。'],
      ],
      glossaryHeading: '用語',
      glossaryColumns: ['画面', '読み', '意味'],
      glossary: [
        ['枠', 'わく', 'スライムを入れる 6 つのレーン', 'Bk'],
        ['枠番', 'わくばん', '賭ける組 (2 つの枠の番号)', 'Pair'],
        ['ODDS', 'オッズ', '1 あたりの払戻金', 'ODDS'],
        ['所持金', 'しょじきん', 'いまのお金', 'Money'],
        ['着', 'ちゃく', 'ゴールの順位: 1 着、2 着', 'pl'],
        ['配当', 'はいとう', '100 あたりの払戻金 (ODDS × 100)', 'Dividend'],
        ['払戻金', 'はらいもどしきん', '払い戻された金額', 'Payout'],
        ['Ｌ / Ｈ', '', '色の強さ: 低い / 高い', 'L / H'],
      ],
    },
  },
});
